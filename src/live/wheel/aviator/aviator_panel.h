#pragma once

#include "core/controller.h"
#include "live/wheel/aviator/aviator_flight.h"

// One of the two stake panels. It can hold two bets at once: one in the air, and one for the coming flight.
class AviatorPanel : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    enum Control { NoControl, BetControl, CancelControl, RedeemControl };
    Q_ENUM(Control)

    PROPERTY(Control, control, BetControl)
    PROPERTY(int, amount)  // What the next bet will stake.
    INPUT(bool, autoBet)
    PROPERTY(QString, note)
    PROPERTY(QString, payout)
    PROPERTY(QString, winText)
    PROPERTY(double, winRise, 1)  // From 0 to 1, where the text has faded.

public:
    struct Steps {
        int preset;  // The amount at the start, and what the minus control takes off.
        bool minusSetsStep = false;
    };

    // `gameId` is the round that bets go to.
    AviatorPanel(Services& services, const AviatorFlight& flight, const Property<QString>& gameId,
                 Steps steps);

    Q_INVOKABLE void putbetbutton();
    Q_INVOKABLE void cancelbetbutton();
    Q_INVOKABLE void reddembutton();

    Q_INVOKABLE void fixedamount(int preset) { amount = step_ = preset; }
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();

    void TakeOff(const QString& roundId);
    // Tells whether the panel's bet went down with the plane.
    bool Land();

private:
    struct Ticket {
        enum Request { None, Cancel, Redeem };

        int id = 0;
        int stake = 0;
        Request request = None;  // The one that is on its way.
    };

    Routine PlaceBet(QString roundId, int stake);
    Routine CancelBet(int id);
    Routine Redeem(int id, double multiplier);
    Routine ShowNotTaken();
    // A bet whose request was granted is gone; any other is as it was before the tap.
    void Answer(int id, bool granted);
    void Show();

    const AviatorFlight& flight_;
    const Property<QString>& gameId_;
    Steps steps_;
    int step_ = 0;

    std::optional<Ticket> coming_;
    std::optional<Ticket> flying_;
    QString lastFlight_;
    int takeOffs_ = 0;
    RoutineGroup placing_;
    RoutineGroup note_;
    RoutineGroup win_;
};
