#include "rummy/table/rummy_lobbies.h"
#include "rummy/table/rummy_table.h"
#include "support/world.h"

namespace {

class Rummy : public WorldTest {
protected:
    Rummy() { SignIn(); }

    // Seats the player with four melds, on turn, having drawn the card. Fives are wild.
    void SitAndDraw(const rummy::Variant& variant, const QString& drawn) {
        table.emplace(app, &variant);
        sockets.Accept();
        Status("7");
        Json cards = Json::array();
        for (const char* code :
             {"RP2", "RP3", "RP4", "BL9", "BL10", "BLJ", "RS6", "RS7", "RS8", "BPJ", "BPQ", "BPK", "BPA"}) {
            cards.push_back({{"card", code}});
        }
        sockets.Push("my-card", ToText({{"cards", cards}}));
        Pass(5s);
        Hand().TapClosedDeck();
        sockets.Push("get-card", R"({"card": [{"cards": ")" + drawn + R"("}]})");
        Pass(1s);
    }

    static QString StatusText(const QString& chaal, int state = 1) {
        return QString(R"({"active_game_id": "41", "game_status": %1, "chaal": "%2", "joker": "BP5",
            "table_users": [{"user_id": "8"}, {"user_id": "7"}], "game_users": [{"user_id": "8"}, {"user_id": "7"}]})")
            .arg(state)
            .arg(chaal);
    }

    void Status(const QString& chaal, int state = 1) {
        sockets.Push("trigger", "41");
        http.Waiting("/status").Reply(StatusText(chaal, state));
    }

    RummyHand& Hand() { return table->hand; }
    int Card(const QString& code) {
        return std::ranges::find(Hand().cards(), code, &rummy::CardRow::code)->cardId;
    }

    void Finish(const QString& code) {
        Hand().DropOnFinishDesk(Card(code));
        Hand().Finishyes();
    }
    void AcceptDiscard() { sockets.Push("drop-card", R"({"code": 200})"); }

    std::optional<RummyTable> table;
};

TEST_F(Rummy, PointJudgesTheThirteenCardsThatRemain) {
    SitAndDraw(rummy::kPoint, "RSK");
    Hand().DropOnCard(Card("rsk"), Card("rp3"));
    EXPECT_EQ(Hand().labels[0].label, "Invalid (19)");
    Finish("rsk");
    AcceptDiscard();
    EXPECT_EQ(sockets.TextsOf("declare").size(), 1);
    EXPECT_TRUE(sockets.TextsOf("wrong-delclare").isEmpty());
}

TEST_F(Rummy, PointLeavesAWrongDeclarationToTheServer) {
    SitAndDraw(rummy::kPoint, "RSK");
    Finish("rp3");
    EXPECT_EQ(sockets.TextsOf("drop-card").size(), 1);
    AcceptDiscard();
    EXPECT_EQ(sockets.TextsOf("wrong-delclare").size(), 1);
    EXPECT_TRUE(sockets.TextsOf("declare").isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(Rummy, PoolTurnsADeclarationThatBreaksAGroupIntoADiscard) {
    SitAndDraw(rummy::kPool, "RS9");
    Hand().DropOnCard(Card("rs9"), Card("rs8"));
    Finish("rp3");
    AcceptDiscard();
    EXPECT_EQ(LastToast(), "Cannot accept wrong declare");
    EXPECT_EQ(Hand().cards.count(), 13);
    EXPECT_TRUE(sockets.TextsOf("declare").isEmpty());
}

TEST_F(Rummy, AGroupLeavesNoCardSelected) {
    SitAndDraw(rummy::kDeal, "RSK");
    Hand().TapCard(Card("rsk"));
    Hand().TapCard(Card("bpk"));
    EXPECT_TRUE(Hand().canGroup());
    Hand().clickedgroupbutton();
    EXPECT_FALSE(Hand().canGroup());
    EXPECT_TRUE(std::ranges::none_of(Hand().cards(), &rummy::CardRow::cardup));
    EXPECT_EQ(Hand().labels[Hand().groupCount() - 1].label, "Invalid (20)");
}

TEST_F(Rummy, ARefusedJokerComesBackUnderItsOwnCode) {
    SitAndDraw(rummy::kPoint, "BL5");
    Hand().DiscardCard(Card("bl5"));
    sockets.Push("drop-card", R"({"code": 406, "message": "Not now"})");
    EXPECT_EQ(LastToast(), "Not now");
    Hand().DiscardCard(Card("bl5"));
    EXPECT_TRUE(sockets.TextsOf("drop-card").value(1).startsWith(R"({"card":"BL5","user_id":"7")"));
}

TEST_F(Rummy, ATimeOutTakesTheDrawnCardOffTheFinishDesk) {
    SitAndDraw(rummy::kDeal, "RSK");
    Hand().DropOnFinishDesk(Card("rsk"));
    Status("8");
    Status("8");
    Pass(1s);
    EXPECT_FALSE(Hand().finished());
    EXPECT_EQ(Hand().cards.count(), 13);
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_TRUE(sockets.TextsOf("drop-card").isEmpty());
}

TEST_F(Rummy, AnOlderStatusNeverUndoesANewerAndAGameEndsOnce) {
    SitAndDraw(rummy::kPool, "RSK");
    sockets.Push("trigger", "call_status");
    FakeHttp::Sent& older = http.Waiting("/status");
    sockets.Push("trigger", "call_status");
    http.sent.back().Reply(StatusText("0", 2));
    older.Reply(StatusText("7"));
    EXPECT_FALSE(Hand().ischaal());

    Pass(14.1s);
    Status("0", 2);
    Pass(15s);
    EXPECT_FALSE(table->resultsShown());
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);
}

TEST_F(Rummy, LeavesAtOnceWhileTheLinkIsDown) {
    SitAndDraw(rummy::kPoint, "RSK");
    table->leave();
    Pass(2s);
    EXPECT_NE(app.stage.current(), scene::kHomePage);
    sockets.Cut();
    table->leave();
    Pass(2s);
    EXPECT_EQ(app.stage.current(), scene::kHomePage);
}

TEST_F(Rummy, ShowsTheServersSecondsAndInvitesWithoutACode) {
    SitAndDraw(rummy::kPool, "RSK");
    sockets.Push("rummy_timer", "21");
    EXPECT_EQ(table->sockettimertext(), "socket timer: 21");
    // A count that is no number is shown as sent, and leaves the dial alone.
    sockets.Push("rummy_timer", "soon");
    EXPECT_EQ(table->chaaltimer(), 21);
    EXPECT_EQ(table->sockettimertext(), "socket timer: soon");

    table->OnInviteButtonClick();
    ASSERT_EQ(platform.shared.size(), 1);
    EXPECT_TRUE(
        platform.shared[0].startsWith("Check out this awesome app! /nPlease download the game Via: "));
    EXPECT_FALSE(platform.shared[0].contains('\n'));
}

TEST_F(Rummy, TheLobbysOtherTabsSendNothingAndABoardGameLeadsNowhere) {
    RummyAPIManager list(app);
    list.SetLobbyName("Teenpatti");
    http.Waiting("/api/RummyPool/get_table_master").Reply(R"({"table_data": [{}, {}]})");
    EXPECT_EQ(list.rows.count(), 0);
    for (const QString name : {"Deal", "Poker"}) list.SetLobbyName(name);
    EXPECT_EQ(http.sent.size(), 1);

    list.playerselectbutton("0");
    EXPECT_EQ(LastToast(), "Please Select Players");
    list.SetLobbyName("Ludo");
    FakeHttp::Sent& ludo = http.Waiting("/api/ludo/get_table_master");
    EXPECT_EQ(ludo.Field("no_of_players"), "2");
    ludo.Reply(R"({"table_data": [{"id": "1", "boot_value": "5.00", "online_members": "40"}]})");
    ASSERT_EQ(list.rows.count(), 1);
    EXPECT_EQ(list.rows[0].cells, (QStringList{"1", "5.00", "2", "40"}));
    list.Play(0);
    EXPECT_EQ(app.preferences.Get("Getpointboot"), "");
}

TEST_F(Rummy, EveryWayToAPointTableStoresItsStake) {
    RummyAPIManager list(app);
    list.SetLobbyName("Rummy");
    http.Waiting("/api/rummy/get_table_master").Reply(R"({"table_data": [{"boot_value": "8.00"}]})");
    http.Waiting("/api/RummyPool/get_table_master").Reply(R"({"table_data": [{}, {}]})");
    ASSERT_EQ(list.rows.count(), 1);
    list.Play(0);
    EXPECT_EQ(app.preferences.Get("Getpointboot"), "8.00");

    list.playerselectbutton("2");
    http.Waiting("/api/rummy/get_table_master")
        .Reply(R"({"code": 205, "table_data": [{"boot_value": "80.00", "no_of_players": "6"}]})");
    EXPECT_EQ(app.preferences.Get("Getpointboot") + " " + app.preferences.Get("Getpointplayer"), "80.00 6");
}

}  // namespace
