#pragma once

#include "core/services.h"
#include "engine/actor.h"
#include "engine/log.h"
#include "engine/row_model.h"

// An actor that belongs to a scene, be it the scene's controller or one of its pieces.
class Controller : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(Player* player READ GetPlayer CONSTANT)
    Q_PROPERTY(AudioManager* audio READ GetAudio CONSTANT)

public:
    explicit Controller(Services& services) : Actor(services.clock), app(services) {}

protected:
    void ShowToast(const QString& message) const { app.common.ShowToast(message); }

    Services& app;

private:
    Player* GetPlayer() const { return &app.player; }
    AudioManager* GetAudio() const { return &app.audio; }
};
