/*
 * Holds the state that the slot view shows and the routines that change it. The view calls PutBet
 * and Leave; everything else follows from socket events and HTTP replies.
 */
#pragma once

#include "core/windows/popups.h"
#include "engine/net/socket_io.h"
#include "slots/kit/slot_controller.h"
#include "slots/slot_machine.h"
#include "slots/slot_records.h"

// The slot game. The server runs one round for everybody; the kit's reels only act out its grid.
class SlotManager : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(Quillon::SlotController, slot, app, slot_game::Machine())
    PIECE(PopUpUtil, settings, app.clock)
    PROPERTY(int, roundId)
    PROPERTY(bool, online)  // Betting is open.
    PROPERTY(QString, timertext)
    PROPERTY(double, timerScale, 1)
    PROPERTY(bool, sending)
    PROPERTY(bool, betPlaced)
    PROPERTY(QString, betAmount)
    PROPERTY(QString, winWalletText, "0")
    PROPERTY(double, bannerDrop)  // 0 above the screen, 1 in its middle.
    PROPERTY(double, winPopupScale)
    PROPERTY(double, losePopupScale)

public:
    explicit SlotManager(Services& services);

    Q_INVOKABLE void PutBet();
    Q_INVOKABLE void Leave();

private:
    void OnSlot_StatusResponse(const QString& text);
    void OpenRound();
    void CloseRound(const Slot_GameData& round);
    void Spin(Seconds time);

    Routine PlaceBet(int round, int amount, Seconds timecount);
    // The routines take their records by value because they run on after the caller's data is
    // gone.
    Routine BringReelsTo(Quillon::Window grid);
    Routine ShowOutcome(Slot_GameData round);
    Routine GetResult(int round);
    Routine PulseTimer();
    Routine PlaceBetPopup();

    SocketIo socket_{app.clock, app.sockets, app.configuration.BaseSocketUrl()};
    // The last round whose closing was acted out, empty before the first.
    std::optional<int> endedRound_;
    // Each group can be stopped or restarted without touching the others: the countdown's beat,
    // the reels' final turn and the result popup.
    RoutineGroup pulse_;
    RoutineGroup reels_;
    RoutineGroup popup_;
};
