#pragma once

#include <QStringList>

#include "engine/actor.h"

// An atlas is a sheet of art/sheets/ and a sprite one of its pictures. The view gives a sprite to an item by
// name (Picture.art), and the QML engine keeps the decoded pixels for as long as they are used.
struct SpriteAtlasUtil {
    // The name that Picture takes; empty, and logged, if the atlas has no such sprite.
    static QString LoadSprite(const QString& atlas, const QString& spriteName);
};

// Loops through numbered sprites of an atlas: prefix00000, prefix00001, ...
class SpriteAnimationLoader : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, frame)

public:
    struct Frames {
        QString spriteAtlas;
        QString spritePrefix;
        int startIndex = 0;
        int endIndex = 47;
        Seconds frameRate;  // The time between two frames.
    };

    SpriteAnimationLoader(Clock& clock, const Frames& frames);

    void Play();
    // The frame that shows stays.
    void Stop() { loop_.Stop(); }

private:
    Routine Loop();

    Seconds frameRate_;
    QStringList animationFrames_;
    qsizetype currentFrame_ = 0;
    RoutineGroup loop_;
};
