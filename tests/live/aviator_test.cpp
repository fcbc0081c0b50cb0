/*
 * Drives the game through whole flights: an announced id opens the betting, a Game event takes off
 * and a blast ends the flight. The two panels bet independently, and the tests hold back or
 * reorder the server's replies to see that each bet stays with its own flight. They also cover the
 * amounts, the countdown and the history lists. Time moves only when a test passes it, so
 * multipliers can be checked at chosen moments.
 */
#include "live/wheel/aviator/aviator_manager.h"
#include "support/world.h"

namespace {

constexpr auto kLostToast = "You Lost!!! Better Luck next time...";

class Aviator : public WorldTest {
protected:
    Aviator() {
        // The members are built before this body runs, so the game already exists when the player
        // signs in and the socket is accepted.
        SignIn();
        sockets.Accept();
    }

    void Announce(const char* id) { sockets.Push("next_game_id", id); }
    // The flight climbs from 1 to the multiplier time within sec seconds.
    void TakeOff(int id, double time, double sec) {
        sockets.Push("Game", ToText({{"time", time}, {"game_id", id}, {"sec", sec}}));
    }
    void Confirm(int betId) { http.Waiting("place_bet").Reply(ToText({{"result", {{"id", betId}}}})); }
    void Bet(AviatorPanel& panel, int betId) {
        panel.putbetbutton();
        Confirm(betId);
    }

    AviatorManager game{app};
    AviatorPanel& first = game.first;
    AviatorPanel& second = game.second;
};

TEST_F(Aviator, CashesOutAtTheMultiplierOnScreen) {
    EXPECT_EQ(sockets.TextsOf("Game"), QStringList{"Game"});
    // No game id has been announced yet, so there is no flight to bet on.
    first.putbetbutton();
    EXPECT_EQ(LastToast(), "Please wait for next round");

    Announce("5");
    Bet(first, 81);
    EXPECT_EQ(first.control(), AviatorPanel::CancelControl);
    TakeOff(5, 2.5, 3);
    Pass(1.2s);
    // After 1.2 of 3 s the multiplier is 1 + 1.5 * 0.4 = 1.6, which makes 16.0 of the stake of 10.
    EXPECT_EQ(first.payout(), "16.0");

    first.reddembutton();
    // The second press comes while the first request is still waiting and must not send another.
    first.reddembutton();
    FakeHttp::Sent& redeem = http.Waiting("/api/aviator/redeem");
    // The amount sent is the multiplier at the press, not a sum of money.
    EXPECT_EQ(redeem.AllFields(), (Fields{{"user_id", "7"},
                                          {"token", "session-token"},
                                          {"amount", "1.6"},
                                          {"game_id", "5"},
                                          {"bet_id", "81"}}));
    // The flight ends at 3 s, so the reply comes after the blast. The win still counts, is shown
    // rounded, and no loss is announced.
    Pass(2s);
    redeem.Reply(R"({"user_winning_amt": 15.7, "admin_winning_amt": 0.3})");
    EXPECT_EQ(first.winText(), "+16");
    EXPECT_EQ(game.flight.multiplier(), 2.5);
    EXPECT_EQ(http.Count("redeem"), 1);
    EXPECT_FALSE(toasts.contains(kLostToast));
}

TEST_F(Aviator, ARefusedOrFailedRequestKeepsTheBet) {
    Announce("5");
    Bet(first, 81);
    first.cancelbetbutton();
    // The panel drops the bet at once, without waiting for the reply. The refusal below brings it
    // back, and the wallet sent along with it is ignored.
    EXPECT_EQ(first.control(), AviatorPanel::BetControl);
    TakeOff(5, 3, 4);
    http.Waiting("cancelBet").Reply(R"({"code": 406, "message": "Too late", "data": {"wallet": 1}})");
    EXPECT_EQ(LastToast(), "Too late");
    EXPECT_EQ(app.player.wallet(), "1000.00");

    first.reddembutton();
    http.Waiting("redeem").Fail();
    first.reddembutton();
    // The failed request left the bet in place, so it can be redeemed again under the same id.
    EXPECT_EQ(http.Waiting("redeem").Field("bet_id"), "81");
    Pass(5s);
    // The code decides: a refusal is not a win, even with an amount in it.
    http.Waiting("redeem").Reply(R"({"code": 406, "message": "Crashed", "user_winning_amt": 20})");
    EXPECT_EQ(first.winText(), "");
    EXPECT_EQ(first.control(), AviatorPanel::BetControl);
}

TEST_F(Aviator, ALossClearsOnlyTheBetsOfThatFlight) {
    // A flight that is over at once, with no bet on it, must not be reported as lost.
    TakeOff(4, 1, 0);
    EXPECT_TRUE(toasts.isEmpty());

    Announce("5");
    Bet(first, 81);
    TakeOff(5, 2, 2);
    Announce("6");
    // Flight 5 is still in the air, so this bet belongs to flight 6 and has to survive the blast
    // of 5.
    Bet(second, 82);
    first.autoBet = true;
    second.autoBet = true;
    // The server's blast may come a moment before this side's.
    sockets.Push("Blast", "2");
    sockets.Push("Blast", "2");
    // Bets 81 and 82 plus one automatic bet. The first panel bets again once despite two blasts,
    // and the second already has its bet for flight 6.
    EXPECT_EQ(http.Count("place_bet"), 3);
    Confirm(83);
    // Now this side's own flight would end too. It must neither announce the loss again nor clear
    // the new bet 83.
    Pass(2.1s);
    EXPECT_EQ(toasts, QStringList{kLostToast});
    EXPECT_EQ(first.control(), AviatorPanel::CancelControl);

    TakeOff(6, 2, 2);
    first.reddembutton();
    EXPECT_EQ(http.Waiting("redeem").Field("bet_id"), "83");
    EXPECT_EQ(second.control(), AviatorPanel::RedeemControl);
}

TEST_F(Aviator, ALateReplyJoinsItsFlightAndABetNotTakenSaysSo) {
    Announce("5");
    first.putbetbutton();
    second.putbetbutton();
    TakeOff(5, 2, 4);
    // The bets were sent before takeoff but are confirmed in the air. The first gets id 81 and can
    // be redeemed; id 0 tells the second that its bet was not taken.
    Confirm(81);
    Confirm(0);
    EXPECT_EQ(first.control(), AviatorPanel::RedeemControl);
    EXPECT_EQ(second.note(), "Please wait for the next round");
    Pass(2s);
    EXPECT_EQ(second.note(), "");
}

TEST_F(Aviator, StepsTheAmounts) {
    const auto lowered = [](AviatorPanel& panel, int from) {
        panel.fixedamount(from);
        panel.minus();
        return panel.amount();
    };
    // Amounts of 10 and 5 do not go lower. Up is not the reverse of down: 15 falls to 5 but 5
    // rises to 20, and 2500 falls to 1500, which rises to 3000.
    EXPECT_EQ(lowered(first, 10), 10);
    EXPECT_EQ(lowered(first, 5), 5);
    EXPECT_EQ(lowered(first, 15), 5);
    first.plus();
    EXPECT_EQ(first.amount(), 20);
    EXPECT_EQ(lowered(second, 2500), 1500);
    second.plus();
    EXPECT_EQ(second.amount(), 3000);
}

TEST_F(Aviator, CountsDownAfterTheBlastAndIgnoresBrokenFlights) {
    // A bare number, a flight without its game id and a multiplier that is no number must all
    // leave the game waiting.
    for (const char* broken : {"7", R"({"time": 2, "sec": 1})", R"({"time": "x", "game_id": 1, "sec": 1})"}) {
        sockets.Push("Game", broken);
    }
    EXPECT_EQ(game.flight.phase(), AviatorFlight::Waiting);

    // Numbers sent as text are accepted. A quarter of the way is 1.005, given as 1.00, and three
    // quarters are 1.015, given as 1.02.
    sockets.Push("Game", R"({"time": "1.02", "game_id": "5", "sec": 4})");
    Pass(1s);
    EXPECT_EQ(game.flight.multiplier(), 1.00);
    Pass(2s);
    EXPECT_EQ(game.flight.multiplier(), 1.02);
    Pass(1s);
    sockets.Push("aviator_timer", "5");
    EXPECT_EQ(game.flight.phase(), AviatorFlight::Blasted);
    Pass(2.4s);
    EXPECT_EQ(game.flight.countdown(), 5);
    Pass(9s);
    // The countdown stops at 1 and stays there, even 11.4 s after the message.
    EXPECT_EQ(game.flight.countdown(), 1);
}

TEST_F(Aviator, AListShowsOnlyItsNewestReply) {
    // The request made while the game was built is still unanswered. Its reply arrives after that
    // of the newer request and must not replace the newer list.
    FakeHttp::Sent& older = http.Waiting("aviator_GameHistory");
    game.history.GetGameHistory();
    http.sent.back().Reply(R"({"game_data": [{"name": "Sana"}]})");
    older.Reply(R"({"game_data": [{"name": "Rohan"}, {"name": "Priya"}]})");
    ASSERT_EQ(game.history.all_history.count(), 1);
    EXPECT_EQ(game.history.all_history[0].name, "Sana");

    // A tab asks for its list again; a refresh of the other leaves the tab alone.
    const int mine = http.Count("aviator_myHistory");
    game.history.ShowMine(true);
    EXPECT_EQ(http.Count("aviator_myHistory"), mine + 1);
    game.history.GetGameHistory();
    EXPECT_TRUE(game.history.showsMine());
}

TEST_F(Aviator, TheListsMarkHighFlightsAndWonBets) {
    game.history.GetBlastHistory();
    http.sent.back().Reply(R"({"code": 200, "game_data": [{"blast_time": "1.99"}, {"blast_time": "2.00"},
                                                          {"blast_time": "9.99"}, {"blast_time": "10"},
                                                          {"blast_time": "-"}]})");
    std::vector<int> heights;
    for (const auto& blast : game.history.last_blasts()) heights.push_back(blast.reach);
    // The steps lie at 2 and at 10, both inclusive, and a text that is no number counts as low.
    EXPECT_THAT(heights, testing::ElementsAre(0, 1, 1, 2, 0));

    game.history.GetGameHistory();
    http.sent.back().Reply(
        R"({"game_data": [{"winning_amount": "0.00"}, {"winning_amount": "0.01"}, {"winning_amount": ""}]})");
    std::vector<bool> won;
    for (const auto& bet : game.history.all_history()) won.push_back(bet.won);
    // Any amount above zero is a win; an empty one is not.
    EXPECT_THAT(won, testing::ElementsAre(false, true, false));
}

}  // namespace
