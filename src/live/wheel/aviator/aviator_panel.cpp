/*
 * Turns taps on a stake panel into bet, cancel and redeem requests. A confirmed bet waits in
 * coming_, TakeOff moves it to flying_, and Land drops it. A tap marks the ticket with its pending
 * request, and Answer later finds it by id, since it may have moved or gone by then. Show derives
 * the control and the payout from the tickets, so it has to run after each change to them.
 */
#include "live/wheel/aviator/aviator_panel.h"

#include <cmath>
#include <limits>

AviatorPanel::AviatorPanel(Services& services, const AviatorFlight& flight, const Property<QString>& gameId,
                           Steps steps)
    : Controller(services), flight_(flight), gameId_(gameId), steps_(steps) {
    fixedamount(steps.preset);
    connect(&flight, &AviatorFlight::multiplierChanged, this, &AviatorPanel::Show);
}

void AviatorPanel::plus() {
    // Compared this way round because the sum itself could overflow; near the limit the tap does
    // nothing.
    if (amount() <= std::numeric_limits<int>::max() - step_) amount = amount() + step_;
}

void AviatorPanel::minus() {
    // With a preset of 1000, 1500 drops to 500, 1000 stays, and 500 is refused because it would
    // fall below 1. Where minusSetsStep is on, the next plus then adds the new amount.
    const int lowered = amount() == steps_.preset ? amount() : amount() - steps_.preset;
    if (lowered < 1) return;
    amount = lowered;
    if (steps_.minusSetsStep) step_ = lowered;
}

void AviatorPanel::putbetbutton() {
    if (gameId_().isEmpty()) return ShowToast("Please wait for next round");
    if (!coming_ && !placing_.Running()) placing_.Start(PlaceBet(gameId_(), amount()));
}

void AviatorPanel::cancelbetbutton() {
    // Show sets CancelControl only while coming_ holds a ticket, which the lines below rely on.
    if (control() != CancelControl) return;
    coming_->request = Ticket::Cancel;
    Show();
    Start(CancelBet(coming_->id));
}

void AviatorPanel::reddembutton() {
    if (control() != RedeemControl) return;
    // The mark takes the control away, so a second tap sends nothing, and it keeps Land from
    // counting the bet as lost before the reply.
    flying_->request = Ticket::Redeem;
    Show();
    Start(Redeem(flying_->id, flight_.multiplier()));
}

void AviatorPanel::TakeOff(const QString& roundId) {
    lastFlight_ = roundId;
    ++takeOffs_;
    // Moving alone would leave coming_ engaged; the exchange empties it for the next bet.
    if (coming_) flying_ = std::exchange(coming_, std::nullopt);
    note_.Stop();
    note = "";
    Show();
}

bool AviatorPanel::Land() {
    const bool lost = flying_ && flying_->request == Ticket::None;
    flying_.reset();
    Show();
    return lost;
}

Routine AviatorPanel::PlaceBet(QString roundId, int stake) {
    // Compared again after the reply. If the count went from 4 to 5 and the last flight is this
    // bet's round, the bet is already in the air; if another round left, it still waits.
    const int takeOffsBefore = takeOffs_;
    const auto reply = co_await app.api.PostRaw<aviator::BetResponse>(
        routes::AviatorAddBet,
        app.configuration.SessionFields({{"game_id", roundId}, {"amount", QString::number(stake)}}));
    if (reply.code != reply_code::kOk) co_return ShowToast(reply.message);

    app.player.updatedata();
    if (reply.result.id == 0) co_return note_.Restart(ShowNotTaken());

    const Ticket ticket{reply.result.id, stake};
    // A bet placed at the last moment is confirmed only after its flight has left.
    if (takeOffs_ != takeOffsBefore && lastFlight_ == roundId) {
        // If that flight is over as well, no ticket is kept, as there is nothing left to cash out.
        if (flight_.phase() == AviatorFlight::Flying) flying_ = ticket;
    } else {
        coming_ = ticket;
        // A ShowNotTaken still running would blank the new note when its two seconds are up.
        note_.Stop();
        note = "Bet Placed, Please Wait For The Round to Start!";
    }
    Show();
}

Routine AviatorPanel::ShowNotTaken() {
    note = "Please wait for the next round";
    co_await Wait(2s);
    note = "";
}

Routine AviatorPanel::CancelBet(int id) {
    // Try turns a failed call into an empty reply, so Answer still runs and gives the control
    // back.
    const auto reply = co_await Try(app.api.PostRaw<aviator::AviatorCancelBet>(
        routes::AviatorCancelBet, app.configuration.SessionFields({{"bet_id", QString::number(id)}})));
    const bool granted = reply && reply->code == reply_code::kOk;
    if (granted) {
        LogDebug(reply->message);
        app.configuration.StoreWalletOfAnyAge(reply->data.wallet);
        if (coming_ && coming_->id == id) note = "";
    } else if (reply) {
        ShowToast(reply->message);
    }
    Answer(id, granted);
}

Routine AviatorPanel::Redeem(int id, double multiplier) {
    const auto reply = co_await Try(app.api.PostRaw<aviator::AviatorRedeemUserData>(
        routes::AviatorRedeem, app.configuration.SessionFields({{"amount", ShortestDecimal(multiplier)},
                                                                {"game_id", gameId_()},
                                                                {"bet_id", QString::number(id)}})));
    const bool granted = reply && reply->code == reply_code::kOk;
    if (granted) {
        // Rounded to hundredths so that no binary remainder reaches the text: 0.1 and 0.2 show as
        // +0.3.
        const double paise = std::round((reply->user_winning_amt + reply->admin_winning_amt) * 100);
        winText = '+' + ShortestDecimal(paise / 100);
        winRise = 0;
        win_.Restart(Tween(winRise, 1, 1s, Ease::Linear));
    } else if (reply) {
        ShowToast(reply->message);
    }
    Answer(id, granted);
}

void AviatorPanel::Answer(int id, bool granted) {
    // Both places are searched, because a take-off may have moved the ticket while its request was
    // under way.
    for (std::optional<Ticket>* ticket : {&coming_, &flying_}) {
        if (!*ticket || (*ticket)->id != id) continue;
        (*ticket)->request = Ticket::None;
        if (granted) ticket->reset();
    }
    Show();
    app.player.updatedata();
}

void AviatorPanel::Show() {
    // A bet that took off with its cancel still pending cannot be redeemed, so the control serves
    // the coming bet instead.
    if (flying_ && flying_->request != Ticket::Cancel) {
        control = flying_->request == Ticket::None ? RedeemControl : NoControl;
    } else {
        // While a cancel is pending BetControl already shows, but putbetbutton ignores taps until
        // the ticket is gone.
        control = coming_ && coming_->request == Ticket::None ? CancelControl : BetControl;
    }
    // A stake of 10 at 1.25 shows 12.5.
    payout = control() == RedeemControl ? QString::number(flight_.multiplier() * flying_->stake, 'f', 1) : "";
}
