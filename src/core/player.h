#pragma once

#include <QImage>
#include <vector>

#include "core/api_manager.h"
#include "engine/actor.h"

// The signed-in player as every screen shows them. The texts follow the stored session by themselves.
class Player : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, userId)
    PROPERTY(QString, name)
    PROPERTY(QString, wallet)        // With two decimals.
    PROPERTY(QString, storedWallet)  // As the server sent it.
    PROPERTY(QImage, profile_image)

public:
    Player(Clock& clock, Configuration& configuration, Preferences& preferences, APIManager& api);

    // The games' wallet refresh. Calls made while one is on its way are served by one more after it.
    void updatedata();
    // The same from the profile, for the games that ask there. They differ in how they name the player.
    Routine ReadWalletFromProfile(Encoding encoding, QString idField);

    // The pictures that a player can choose from, in the server's order.
    std::vector<QImage> avatar;

private:
    void ReadSession();
    Routine RefreshWhileAsked();
    Routine RefreshWallet();

    Configuration& configuration_;
    APIManager& api_;
    bool refreshAsked_ = false;
    RoutineGroup refresh_;
};
