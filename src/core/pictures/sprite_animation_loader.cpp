/*
 * Collects the numbered sprites that exist in an atlas, then steps `frame` through them in an
 * endless routine. Play starts it, and the position outlives a stop.
 */
#include "core/pictures/sprite_animation_loader.h"

#include <QFile>

#include "engine/log.h"

QString SpriteAtlasUtil::LoadSprite(const QString& atlas, const QString& spriteName) {
    QString art = atlas + '/' + spriteName;
    if (QFile::exists(":/art/" + art + ".png")) return art;
    LogWarning("Sprite '" + spriteName + "' not found in the provided Sprite Atlas.");
    return {};
}

SpriteAnimationLoader::SpriteAnimationLoader(Clock& clock, const Frames& frames)
    : Actor(clock), frameRate_(frames.frameRate) {
    for (int n = frames.startIndex; n <= frames.endIndex; ++n) {
        // Pads the number to five digits: 7 becomes "00007".
        const QString name = frames.spritePrefix + QString::number(n).rightJustified(5, '0');
        const QString sprite = SpriteAtlasUtil::LoadSprite(frames.spriteAtlas, name);
        // A missing sprite is skipped, so the loop closes over the gap.
        if (!sprite.isEmpty()) animationFrames_ << sprite;
    }
    if (animationFrames_.isEmpty()) LogError("No valid sprites found! Check naming in the Sprite Atlas.");
    frame = animationFrames_.value(0);
}

void SpriteAnimationLoader::Play() {
    // A second Play while running changes nothing; an empty list would make the loop's modulo
    // divide by zero.
    if (!animationFrames_.isEmpty() && !loop_.Running()) loop_.Start(Loop());
}

Routine SpriteAnimationLoader::Loop() {
    for (;;) {
        frame = animationFrames_[currentFrame_];
        // Advanced before the wait, so a Play after Stop goes on with the next frame.
        currentFrame_ = (currentFrame_ + 1) % animationFrames_.size();
        co_await Wait(frameRate_);
    }
}
