/*
 * Ties the socket's events to the flight, the two stake panels and the histories. The event "Game"
 * starts Fly, which sends the panels' bets into the air and waits for the climb. When the climb
 * ends on the local clock, the blast plays, the histories reload and the bets are settled.
 */
#include "live/wheel/aviator/aviator_manager.h"

#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<AviatorManager>({
    .name = "Aviator",
    .group = "Aviator",
    .view = "live/wheel/aviator/Aviator.qml",
    .toastClearance = 262,  // Above the stake panels, which stand taller than other games' controls.
});

}  // namespace

AviatorManager::AviatorManager(Services& services) : Controller(services) {
    // The handlers are registered before Open, so nothing the server sends on connecting goes
    // unheard.
    socket.OnConnect([this] { socket.Emit("Game", QString("Game")); });
    socket.On("next_game_id", [this](const QString& id) { OnNextGameID(id); });
    socket.On("aviator_timer", [this](const QString& seconds) { flight.SetTime(seconds); });
    socket.On("Game", [this](const QString& text) { onNewMessage(text); });
    socket.On("Blast", [this](const QString& text) { OnGetAviatorBlast(text); });
    socket.Open("/aviator");

    // Sound switched on in mid-flight picks up the plane's noise; after the reported blast it
    // stays quiet.
    connect(&app.audio, &AudioManager::soundOnChanged, this, [this] {
        if (app.audio.soundOn() && isFlyStart_) app.audio.PlaneTakeOff();
    });
    history.GetGameHistory();
    history.GetBlastHistory();
}

void AviatorManager::Disconnect() {
    socket.Close();
    // Otherwise the flight's end would still play its blast and announce a loss after the player
    // has left.
    flying_.Stop();
    app.audio.StopEffect();
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

void AviatorManager::OnNextGameID(const QString& id) {
    flight.DriftScenery();
    game_id = id;
}

void AviatorManager::onNewMessage(const QString& text) {
    // Read throws on a malformed text, and does so before the current flight is touched.
    const auto game = aviator::AviatorGameData::Read(text);
    // The server is ahead of this side's clock: the flight that still shows is over.
    if (flying_.Running()) nextGame();
    // Restarting drops the old Fly before it reaches its own nextGame, so the call above is what
    // settles that flight.
    flying_.Restart(Fly(game));
}

// The picture follows this side's clock, so the server's word only brings the sound and the auto bets.
void AviatorManager::OnGetAviatorBlast(const QString& text) {
    LogDebug("Blast " + text);
    isFlyStart_ = false;
    app.audio.StopEffect();
    for (AviatorPanel* panel : {&first, &second}) {
        // A panel that already has a bet waiting ignores this, so an auto bet never doubles it.
        if (panel->autoBet()) panel->putbetbutton();
    }
    app.audio.PlaneCrash();
}

Routine AviatorManager::Fly(aviator::AviatorGameData game) {
    LogDebug("Flight " + game.game_id);
    isFlyStart_ = true;
    app.audio.PlaneTakeOff();
    first.TakeOff(game.game_id);
    second.TakeOff(game.game_id);
    co_await flight.Climb(game);
    burstfromserver();
    nextGame();
}

void AviatorManager::burstfromserver() {
    flight.burstanim();
    history.GetBlastHistory();
    history.GetGameHistory();
    history.GetMyGameHistory();
}

void AviatorManager::nextGame() {
    // Both panels land before the results are combined; calling Land inside the || could skip the
    // second and leave its bet in the air.
    const bool firstLost = first.Land();
    const bool secondLost = second.Land();
    if (firstLost || secondLost) ShowToast("You Lost!!! Better Luck next time...");
}
