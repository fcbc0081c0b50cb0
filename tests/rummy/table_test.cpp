/*
 * Drives a rummy table and its lobbies from the player's side while the test acts as the server. A
 * seat is taken in a fixed order: build the table, accept the socket, answer the status request
 * that a trigger causes, push the cards, and let the dealing run out. After that, turns come from
 * statuses and cards from socket messages, and the checks read the hand's rows or the texts sent.
 * The lobby tests answer HTTP requests and look at the preferences, from which a table later takes
 * the seat it asks for.
 */
#include "core/scenes/game_selection.h"
#include "rummy/table/rummy_lobbies.h"
#include "rummy/table/rummy_table.h"
#include "support/world.h"

namespace {

class Rummy : public WorldTest {
protected:
    // Sign-in comes before any table is built, since the tables' requests carry user 7 and the
    // session token.
    Rummy() { SignIn(); }

    // Seats the player with four melds, on turn, having drawn the card. Fives are wild.
    void SitAndDraw(const rummy::Variant& variant, const QString& drawn) {
        // The thirteen cards dealt form melds of 3 + 3 + 3 + 4. The drawn card is the fourteenth,
        // chosen by each test to fit a meld or to stay loose.
        Sit(variant, "7");
        Hand().TapClosedDeck();
        sockets.Push("get-card", R"({"card": [{"cards": ")" + drawn + R"("}]})");
        Pass(1s);
    }

    // The cards are dealt in the turn of `chaal`.
    void Sit(const rummy::Variant& variant, const QString& chaal) {
        // An earlier table is destroyed first, so a test can seat the player again in a loop. The
        // log of sent texts is not part of the table and keeps growing.
        table.emplace(app, &variant);
        sockets.Accept();
        // This status brings the turn and the joker BP5, which makes the fives wild.
        Status(chaal);
        Json cards = Json::array();
        for (const char* code :
             {"RP2", "RP3", "RP4", "BL9", "BL10", "BLJ", "RS6", "RS7", "RS8", "BPJ", "BPQ", "BPK", "BPA"}) {
            cards.push_back({{"card", code}});
        }
        sockets.Push("my-card", ToText({{"cards", cards}}));
        // Lets the dealing finish, as the hand can't be played before that.
        Pass(5s);
    }

    static QString StatusText(const QString& chaal, int state = 1, const QString& game = "41") {
        // The first arg call fills %1 with the state, and the second fills %2 and %3 together,
        // wherever they stand in the text. StatusText("7") thus reads game 41, state 1, turn of 7.
        // State 2 is a game that has ended.
        return QString(R"({"active_game_id": "%3", "game_status": %1, "chaal": "%2", "joker": "BP5",
            "table_users": [{"user_id": "8"}, {"user_id": "7"}], "game_users": [{"user_id": "8"}, {"user_id": "7"}]})")
            .arg(state)
            .arg(chaal, game);
    }

    void Status(const QString& chaal, int state = 1, const QString& game = "41") {
        // The trigger makes the table ask for the status, so it has to go out before there is a
        // request to answer.
        sockets.Push("trigger", game);
        http.Waiting("/status").Reply(StatusText(chaal, state, game));
    }

    QStringList Labels() {
        QStringList labels;
        for (const rummy::LabelRow& row : Hand().labels()) labels << row.label + (row.valid ? " +" : " -");
        return labels;
    }

    RummyHand& Hand() { return table->hand; }
    // Rows hold their codes in lower case although the server sends capitals. The card must be
    // among the rows, since the result of the search is dereferenced unchecked; of two equal cards
    // the first is found. The reference is to the live row and shows later changes.
    const rummy::CardRow& Row(const QString& code) {
        return *std::ranges::find(Hand().cards(), code, &rummy::CardRow::code);
    }
    int Card(const QString& code) { return Row(code).cardId; }

    void Finish(const QString& code) {
        // Laying the card on the desk only prepares the finish; the confirmation that follows is
        // what sends the drop.
        Hand().DropOnFinishDesk(Card(code));
        Hand().Finishyes();
    }
    void AcceptDiscard() { sockets.Push("drop-card", R"({"code": 200})"); }

    // As a member of the derived class, the table is destroyed before the app and the sockets of
    // the base, which it uses.
    std::optional<RummyTable> table;
};

TEST_F(Rummy, PointJudgesTheThirteenCardsThatRemain) {
    SitAndDraw(rummy::kPoint, "RSK");
    Hand().DropOnCard(Card("rsk"), Card("rp3"));
    // The king splits the first meld: 2 + 3 + 10 + 4 = 19. Finishing with that same king mends it,
    // so the thirteen cards left are valid.
    EXPECT_EQ(Hand().labels[0].label, "Invalid (19)");
    Finish("rsk");
    AcceptDiscard();
    EXPECT_EQ(sockets.TextsOf("declare").size(), 1);
    EXPECT_TRUE(sockets.TextsOf("wrong-delclare").isEmpty());
}

TEST_F(Rummy, PointLeavesAWrongDeclarationToTheServer) {
    SitAndDraw(rummy::kPoint, "RSK");
    // Without rp3 the first meld is broken, and the king is loose as well. Point sends the drop
    // all the same and reports the wrong declaration only after the drop is accepted.
    Finish("rp3");
    EXPECT_EQ(sockets.TextsOf("drop-card").size(), 1);
    AcceptDiscard();
    EXPECT_EQ(sockets.TextsOf("wrong-delclare").size(), 1);
    EXPECT_TRUE(sockets.TextsOf("declare").isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(Rummy, PoolTurnsADeclarationThatBreaksAGroupIntoADiscard) {
    SitAndDraw(rummy::kPool, "RS9");
    // The nine extends a run, so all fourteen cards are matched and the finish is let through.
    // Losing rp3 then leaves rp2 and rp4 as an invalid pair, which shows once the drop is
    // accepted. By then the card is gone, and play goes on with thirteen.
    Hand().DropOnCard(Card("rs9"), Card("rs8"));
    Finish("rp3");
    AcceptDiscard();
    EXPECT_EQ(LastToast(), "Cannot accept wrong declare");
    EXPECT_EQ(Hand().cards.count(), 13);
    EXPECT_TRUE(sockets.TextsOf("declare").isEmpty());
}

// Out of the hand, the finish card keeps its place in the row until the server has taken it.
TEST_F(Rummy, PoolAndDealHoldTheFinishCardInTheRowWhileItsDropIsOnItsWay) {
    for (const rummy::Variant* variant : {&rummy::kPool, &rummy::kDeal}) {
        // The king lies last and outside the melds, while bpq comes from the middle of one. In
        // both cases no other card may slide into the gap.
        for (const QString finish : {"rsk", "bpq"}) {
            SitAndDraw(*variant, "RSK");
            // A copy is needed, because a reference to the live row would only be compared with
            // itself.
            const rummy::CardRow before = Row(finish);
            const int last = Row("rsk").slot;
            Finish(finish);
            ASSERT_EQ(sockets.TextsOf("drop-card").size(), 1) << variant->title;
            // The hand travels as JSON text inside JSON, so its card codes end in an escaped
            // quote. The dropped card's own field ends in a plain quote and isn't matched: only
            // the hand must be free of the card.
            EXPECT_FALSE(sockets.TextsOf("drop-card")[0].contains(finish.toUpper() + R"(\")"))
                << variant->title;
            EXPECT_EQ(Row(finish).place, RummyHand::Declaring) << variant->title << qPrintable(finish);
            EXPECT_EQ(Row(finish).slot, before.slot) << variant->title << qPrintable(finish);
            EXPECT_EQ(Row("rsk").slot, last) << variant->title << qPrintable(finish);
            EXPECT_EQ(Hand().slotCount(), 14) << variant->title;
            // Only the king leaves valid groups behind. Without bpq the last meld is broken, so no
            // declaration could follow there.
            if (finish == "rsk") {
                AcceptDiscard();
                EXPECT_EQ(Row(finish).place, RummyHand::FinishDesk) << variant->title;
                EXPECT_EQ(sockets.TextsOf("declare").size(), 1) << variant->title;
            }
            // The log outlives the table, and the next pass expects exactly one drop in it.
            sockets.emitted.clear();
        }
    }
}

TEST_F(Rummy, PoolAndDealRefuseAnIncompleteHandWithoutAsking) {
    const std::pair<const rummy::Variant*, const char*> cases[]{
        {&rummy::kPool, "Wrong Declare, Please declare only after all the groups are valid"},
        {&rummy::kDeal, "Wrong Declare, Please declare ony after all the groups are valid"},
    };
    for (const auto& [variant, warning] : cases) {
        SitAndDraw(*variant, "RSK");
        Hand().DropOnCard(Card("rsk"), Card("rp3"));  // Ten cards are matched.
        // Pool and Deal judge the groups with the finish card still in them. The matched cards are
        // 3 + 3 + 4 = 10, and the split first meld stops the finish, although taking the king away
        // would mend it. Point accepts this same arrangement.
        Finish("rsk");
        EXPECT_EQ(Hand().warning(), warning);
        EXPECT_FALSE(Hand().finished());
        EXPECT_EQ(Row("rsk").place, RummyHand::InHand);
        EXPECT_TRUE(sockets.TextsOf("drop-card").isEmpty()) << variant->title;
    }
}

TEST_F(Rummy, TheDeckAnswersOnlyOnceThePlayersTurnHasCome) {
    Sit(rummy::kPoint, "8");
    // The hand is ready, but the player has had no turn yet. A tap in this state is ignored
    // without a warning.
    ASSERT_TRUE(Hand().canplay());
    Hand().TapClosedDeck();
    EXPECT_EQ(Hand().warning(), "");

    // A turn that passes without a draw leaves the draw to be asked for; a tap out of turn is refused, and
    // refused again.
    Status("7");
    Pass(1s);
    Status("8");
    for (int tap = 0; tap < 2; ++tap) {
        Hand().TapClosedDeck();
        EXPECT_EQ(Hand().warning(), "Please Wait For Your Chaal");
    }
    // Neither the ignored tap nor the refused ones may have reached the server.
    EXPECT_TRUE(sockets.TextsOf("get-card").isEmpty());
    Status("7");
    Pass(1s);
    Hand().TapClosedDeck();
    EXPECT_EQ(sockets.TextsOf("get-card").size(), 1);
}

TEST_F(Rummy, DropIsAtHandFromTheStartOfTheDeal) {
    table.emplace(app, &rummy::kPool);
    sockets.Accept();
    Status("8");
    EXPECT_FALSE(table->canDrop());
    sockets.Push("my-card", R"({"cards": [{"card": "RP2"}, {"card": "RP3"}, {"card": "BL9"}]})");
    // The check brackets the moment between 1.3 s and 1.5 s after the cards arrive. Dropping opens
    // then, while the cards can't be played yet and the turn is still another player's.
    Pass(1.3s);
    EXPECT_FALSE(table->canDrop());
    Pass(0.2s);
    EXPECT_TRUE(table->canDrop());
    EXPECT_FALSE(Hand().canplay());
    table->API_CALL_pack_game();
    EXPECT_EQ(sockets.TextsOf("pack-game").size(), 1);
}

TEST_F(Rummy, ThePromptFollowsTheTurn) {
    SitAndDraw(rummy::kPool, "RSK");
    const auto shown = [&] { return table->prompt() + " / " + table->hint(); };
    EXPECT_EQ(shown(), "Your turn / Discard or finish");
    Hand().DiscardCard(Card("rsk"));
    AcceptDiscard();
    Status("8");
    Pass(2s);
    // Out of turn both parts are empty, which leaves only the separator.
    EXPECT_EQ(shown(), " / ");
    Status("7");
    Pass(2s);
    EXPECT_EQ(shown(), "Your turn / Pick a card");
}

TEST_F(Rummy, SendingTheHandLeavesItsLabelsAlone) {
    SitAndDraw(rummy::kPoint, "RSK");
    const QStringList labels = Labels();
    EXPECT_EQ(labels.front(), "Pure Sequence +");
    table->API_CALL_pack_game();
    ASSERT_EQ(sockets.TextsOf("pack-game").size(), 1);
    // The loose king goes out as a group of its own with code 0. Building this text must not write
    // back into the labels the player sees, which are compared with those taken before.
    EXPECT_TRUE(sockets.TextsOf("pack-game")[0].contains(R"(\"card_group\":\"0\",\"cards\":[\"RSK\"])"));
    EXPECT_EQ(Labels(), labels);
}

TEST_F(Rummy, AGroupLeavesNoCardSelected) {
    SitAndDraw(rummy::kDeal, "RSK");
    Hand().TapCard(Card("rsk"));
    Hand().TapCard(Card("bpk"));
    EXPECT_TRUE(Hand().canGroup());
    Hand().clickedgroupbutton();
    EXPECT_FALSE(Hand().canGroup());
    EXPECT_TRUE(std::ranges::none_of(Hand().cards(), &rummy::CardRow::cardup));
    // The two kings came from different groups. Their new group is the last one and counts 10 + 10
    // = 20.
    EXPECT_EQ(Hand().labels[Hand().groupCount() - 1].label, "Invalid (20)");
}

TEST_F(Rummy, ARefusedJokerComesBackUnderItsOwnCode) {
    SitAndDraw(rummy::kPoint, "BL5");
    Hand().DiscardCard(Card("bl5"));
    sockets.Push("drop-card", R"({"code": 406, "message": "Not now"})");
    EXPECT_EQ(LastToast(), "Not now");
    Hand().DiscardCard(Card("bl5"));
    // A five is wild in this game, yet the returned card must go out again as BL5. With no second
    // drop in the list, value(1) gives an empty string, so the check fails cleanly without reading
    // past the end.
    EXPECT_TRUE(sockets.TextsOf("drop-card").value(1).startsWith(R"({"card":"BL5","user_id":"7")"));
}

TEST_F(Rummy, ADiscardWhoseAnswerIsLostComesBack) {
    SitAndDraw(rummy::kDeal, "RSK");
    Hand().DiscardCard(Card("rsk"));
    EXPECT_EQ(Row("rsk").place, RummyHand::Sent);
    sockets.Cut();
    // The answer can no longer arrive over the cut link, so the card must not stay marked as sent.
    EXPECT_EQ(Row("rsk").place, RummyHand::InHand);
    EXPECT_TRUE(table->disconnected());
    Hand().DiscardCard(Card("rsk"));  // Nothing can be sent now.
    EXPECT_EQ(Row("rsk").place, RummyHand::InHand);
    EXPECT_EQ(sockets.TextsOf("drop-card").size(), 1);
}

TEST_F(Rummy, ATimeOutTakesTheDrawnCardOffTheFinishDesk) {
    SitAndDraw(rummy::kDeal, "RSK");
    // The finish is not confirmed, so nothing has been sent. When the turn goes to 8, the drawn
    // card leaves the hand without a message or a toast, 14 - 1 = 13, and the repeated status must
    // not take a second card.
    Hand().DropOnFinishDesk(Card("rsk"));
    Status("8");
    Status("8");
    Pass(1s);
    EXPECT_FALSE(Hand().finished());
    EXPECT_EQ(Hand().cards.count(), 13);
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_TRUE(sockets.TextsOf("drop-card").isEmpty());
}

TEST_F(Rummy, ATimeOutWaitsForTheAnswerToADiscardOnItsWay) {
    SitAndDraw(rummy::kPoint, "RSK");
    Hand().DiscardCard(Card("bpa"));
    Status("8");  // The status overtakes the answer.
    Pass(1s);
    AcceptDiscard();
    Pass(1s);
    // The discard and the end of the turn could each remove a card. If both did, 14 would fall to
    // 12; since the discard counts, the drawn king must stay.
    EXPECT_EQ(Hand().cards.count(), 13);
    EXPECT_EQ(std::ranges::count(Hand().cards(), QString("rsk"), &rummy::CardRow::code), 1);
}

TEST_F(Rummy, AnOlderStatusNeverUndoesANewerAndAGameEndsOnce) {
    SitAndDraw(rummy::kPool, "RSK");
    sockets.Push("trigger", "call_status");
    // This request is held open while a later one is answered first with the end of the game. Its
    // late answer would give the turn back to 7 and must be dropped.
    FakeHttp::Sent& older = http.Waiting("/status");
    sockets.Push("trigger", "call_status");
    http.sent.back().Reply(StatusText("0", 2));
    older.Reply(StatusText("7"));
    EXPECT_FALSE(Hand().ischaal());

    Pass(14.1s);
    // The next game has been asked for by now. The old game 41 is reported as ended once more,
    // which must neither show the results again nor send a second request.
    Status("0", 2);
    Pass(15s);
    EXPECT_FALSE(table->resultsShown());
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);
}

TEST_F(Rummy, PointCountsFiveSecondsToItsFirstNextGameAndTenAfterwards) {
    SitAndDraw(rummy::kPoint, "RSK");
    Status("0", 2);
    ASSERT_TRUE(table->resultsShown());
    Pass(1s);
    // The first count starts from five, so one second leaves 4.
    EXPECT_EQ(table->countdownText(), "New game starts in 4!");
    Pass(4.1s);
    EXPECT_FALSE(table->resultsShown());
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);

    // The new id makes this the end of another game. Nothing more is sent by 9.5 s, and the second
    // request is out by 10.5 s.
    Status("0", 2, "42");
    ASSERT_TRUE(table->resultsShown());
    Pass(9.5s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);
    Pass(1s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 2);
}

TEST_F(Rummy, TheNextGameIsAskedForOnceTheLinkIsBack) {
    SitAndDraw(rummy::kPool, "RSK");
    Status("0", 2);
    sockets.Cut();
    // The countdown runs out while the link is down. The results still close, and the request is
    // held back until the next connection, where it goes out once.
    Pass(15s);
    EXPECT_FALSE(table->resultsShown());
    EXPECT_TRUE(sockets.TextsOf("start-game").isEmpty());
    sockets.Accept();
    Pass(0.1s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);
}

// The player's running total as the server writes it, and whether it ends the pool.
TEST_F(Rummy, APoolGameEndsWhateverItsTotalsRead) {
    // Totals are compared as numbers and must exceed 100, so 100.50 ends the pool and 100.00
    // doesn't. Text that is no number, or an empty total, leaves the pool running.
    const std::pair<const char*, bool> totals[]{
        {"95.00", false}, {"100.00", false}, {"100.50", true}, {"lots", false}, {"", false},
    };
    for (const auto& [total, ends] : totals) {
        SitAndDraw(rummy::kPool, "RSK");
        // Sent texts add up over the loop, so each pass compares with the count it started from.
        const qsizetype asked = sockets.TextsOf("start-game").size();
        sockets.Push("trigger", "41");
        QString reply = StatusText("0", 2);
        // Cuts off the closing brace, so that the points can be added with a new one behind them.
        reply.chop(1);
        http.Waiting("/status").Reply(
            reply + QString(R"(, "points": [{"user_id": "7", "total_points": "%1"}]})").arg(total));
        ASSERT_TRUE(table->resultsShown()) << total;
        EXPECT_EQ(table->closed(), ends) << total;
        Pass(14.1s);
        // A closed pool asks for no further game, and an open one asks once.
        EXPECT_EQ(sockets.TextsOf("start-game").size() - asked, ends ? 0 : 1) << total;
    }
}

TEST_F(Rummy, AsksForTheStoredTableOnEveryConnectionAndLeavesWhenRefused) {
    app.preferences.Set({{"Getpoolplayer", "6"}, {"Getpoolboot", "25.00"}, {"Getpooltableid", "3"}});
    table.emplace(app, &rummy::kPool);
    sockets.Accept();
    EXPECT_EQ(sockets.nameSpace, "/rummy_pool");
    // The stored values go out as the strings they are, so 25.00 keeps its zeros. The texts are
    // compared whole, which fixes the order of the fields too.
    const QString asked = R"({"user_id":"7","token":"session-token","no_of_players":"6",)"
                          R"("tournament_id":null,"boot_value":"25.00","Id":"3"})";
    sockets.Cut();
    // Within these six seconds the table opens a new connection by itself, and it must ask there
    // for the same seat again.
    Pass(6s);
    sockets.Accept();
    EXPECT_EQ(sockets.TextsOf("get-table"), (QStringList{asked, asked}));

    sockets.Push("get-table", R"({"code": 406, "message": "Low balance"})");
    EXPECT_EQ(LastToast(), "Low balance");
    // After the refusal the table waits about a second and a half: nothing is sent by 1.4 s, and
    // leave-table is out by 1.6 s. The home page comes only after the server has answered that
    // message.
    Pass(1.4s);
    EXPECT_TRUE(sockets.TextsOf("leave-table").isEmpty());
    Pass(0.2s);
    EXPECT_EQ(sockets.TextsOf("leave-table"),
              QStringList(R"({"user_id":"7","token":"session-token","no_of_players":null,)"
                          R"("tournament_id":null,"boot_value":null,"Id":null})"));
    EXPECT_NE(app.stage.current(), scene::kHomePage);
    sockets.Push("leave-table", "{}");
    Pass(2s);
    EXPECT_EQ(app.stage.current(), scene::kHomePage);
    table.reset();  // The scene ends, and its connection with it.
    EXPECT_FALSE(sockets.Open());
}

TEST_F(Rummy, ThePracticeTableIsATwoSeatPointTableWithoutStake) {
    // Has to run before the table is built, since it sets the two players and the stake of 00 that
    // the table then asks with.
    GameSelection(app).PracticeRummy();
    table.emplace(app, &rummy::kPoint);
    sockets.Accept();
    EXPECT_EQ(sockets.nameSpace, "/rummy");
    EXPECT_EQ(sockets.TextsOf("get-table"),
              QStringList(R"({"user_id":"7","token":"session-token","no_of_players":"2",)"
                          R"("tournament_id":null,"boot_value":"00","Id":null})"));
    EXPECT_EQ(table->seats.count(), 2);
}

TEST_F(Rummy, OnlyPointPollsNoMoreOnceThePlayerHasLeft) {
    for (const rummy::Variant* variant : {&rummy::kPoint, &rummy::kPool}) {
        table.emplace(app, variant);
        sockets.Accept();
        // A trigger with a number names the game. A later call_status asks again for that same
        // game, which is why the last request below carries 41.
        sockets.Push("trigger", "41");
        table->leave();
        // Counted after leaving, so that only a poll caused by the next trigger makes a
        // difference.
        const int before = http.Count("/status");
        sockets.Push("trigger", "call_status");
        const bool polled = http.Count("/status") > before;
        EXPECT_EQ(polled, variant != &rummy::kPoint) << variant->title;
        if (polled) EXPECT_EQ(http.sent.back().Field("game_id"), "41");
    }
}

TEST_F(Rummy, LeavesAtOnceWhileTheLinkIsDown) {
    SitAndDraw(rummy::kPoint, "RSK");
    // With the link up, leaving waits for the server's answer, which does not come here. Once the
    // link is cut there is nothing to wait for, and leaving again leads home.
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
    // Another player's dial stays, full, once their seconds are out.
    Status("8");
    Pass(1.1s);
    // Zero is the case to watch: the other player's dial must not be hidden by it.
    sockets.Push("rummy_timer", "0");
    EXPECT_TRUE(table->seats[1].place->timerShown());
    EXPECT_TRUE(table->turnDialShown());

    table->OnInviteButtonClick();
    ASSERT_EQ(platform.shared.size(), 1);
    EXPECT_TRUE(
        platform.shared[0].startsWith("Check out this awesome app! /nPlease download the game Via: "));
    // The slash and the n in the text are two ordinary characters, so the message holds no line
    // break.
    EXPECT_FALSE(platform.shared[0].contains('\n'));
}

TEST_F(Rummy, EachOfTheLobbysTabsListsTablesOrShowsItsPanel) {
    RummyAPIManager list(app);
    list.ChooseLobby(3);
    EXPECT_EQ(list.lobbyTabs()[list.lobby()], "Teen Patti");
    struct Case {
        QString name;
        int tab;
        bool listed;
        bool playable;
        QStringList headings;
    };
    // Chess stands for a name without a tab of its own, and falls to tab 0 with the pool's
    // headings. One manager goes through all the cases, so each name must fully replace what the
    // one before it set. Ludo is listed but not playable, while Deal and Poker are playable
    // without a list.
    for (const auto& [name, tab, listed, playable, headings] : {
             Case{"Rummy", 1, true, true, {"Point Value", "Min Entry", "Max Players", "Online"}},
             Case{"Deal", 2, false, true, {}},
             Case{"Poker", 4, false, true, {}},
             Case{"Ludo", 5, true, false, {"No.", "Entry", "Players", "Online"}},
             Case{"Pool", 0, true, true, {"No.", "Game", "Entry", "Online"}},
             Case{"Chess", 0, true, true, {"No.", "Game", "Entry", "Online"}},
         }) {
        list.SetLobbyName(name);
        EXPECT_EQ(list.lobby(), tab) << qPrintable(name);
        EXPECT_EQ(list.listed(), listed) << qPrintable(name);
        EXPECT_EQ(list.playable(), playable) << qPrintable(name);
        EXPECT_EQ(list.headings(), headings) << qPrintable(name);
        // A panel has something to say instead.
        EXPECT_EQ(list.note().isEmpty(), listed) << qPrintable(name);
        EXPECT_EQ(list.leadsToDeal(), name == "Deal") << qPrintable(name);
    }
}

TEST_F(Rummy, TheLobbysOtherTabsSendNothingAndABoardGameLeadsNowhere) {
    RummyAPIManager list(app);
    list.SetLobbyName("Teenpatti");
    // Building the manager has already asked for the pool tables. The answer comes after the tab
    // has changed, and its two tables must not turn up there.
    http.Waiting("/api/RummyPool/get_table_master").Reply(R"({"table_data": [{}, {}]})");
    EXPECT_EQ(list.rows.count(), 0);
    for (const QString name : {"Deal", "Poker"}) list.SetLobbyName(name);
    // This is still the one request from the start, as the panels have no list to fetch.
    EXPECT_EQ(http.sent.size(), 1);

    list.ChoosePlayers("0");
    EXPECT_EQ(LastToast(), "Please Select Players");
    list.SetLobbyName("Ludo");
    FakeHttp::Sent& ludo = http.Waiting("/api/ludo/get_table_master");
    EXPECT_EQ(ludo.Field("no_of_players"), "2");
    ludo.Reply(R"({"table_data": [{"id": "1", "boot_value": "5.00", "online_members": "40"}]})");
    ASSERT_EQ(list.rows.count(), 1);
    EXPECT_EQ(list.rows[0].cells, (QStringList{"1", "₹5.00", "2", "40"}));
    // Ludo's rows can be shown but not played, so no stake may be stored.
    list.Play(0);
    EXPECT_EQ(app.preferences.Get("Getpointboot"), "");
}

TEST_F(Rummy, ThePoolListStoresTheChosenTableAndTheSeatedOne) {
    RummyAPIManager list(app);
    // The manager first asked for two players and now asks for six, so two requests are waiting.
    // The earlier one is answered first.
    list.ChooseSeats(1);
    EXPECT_EQ(list.seatTabs()[list.seatTab()], "6 Players");
    http.Waiting("/api/RummyPool/get_table_master").Reply(R"({"table_data": [{"id": "1"}]})");
    EXPECT_EQ(list.rows.count(), 0);  // That answer was for two players.
    http.Waiting("/api/RummyPool/get_table_master")
        .Reply(
            R"({"table_data": [{"id": "3", "pool_point": "101", "boot_value": "25.00", "online_members": "30"}]})");
    ASSERT_EQ(list.rows.count(), 1);
    // The first cell is the row's number, counted from one, and not the table's id. Play stores
    // the id 3.
    EXPECT_EQ(list.rows[0].cells, (QStringList{"1", "Pool-101", "₹25.00", "30"}));
    const auto stored = [&] {
        const Preferences& saved = app.preferences;
        return QStringList{saved.Get("Getpoolplayer"), saved.Get("Getpoolboot"), saved.Get("Getpooltableid")};
    };
    list.Play(0);
    // The 6 comes from the chosen seat tab, since the row gives no number of players.
    EXPECT_EQ(stored(), (QStringList{"6", "25.00", "3"}));

    list.ChoosePlayers("2");
    http.Waiting("/api/RummyPool/get_table_master")
        .Reply(
            R"({"code": 205, "no_of_players": "6", "table_data": [{"id": "5", "boot_value": "10.00", "no_of_players": "2"}]})");
    // Code 205 stores the table at once, without a call to Play. The number of players reads 6, as
    // in the outer field of the answer, though two were chosen and the table's own entry says 2.
    EXPECT_EQ(stored(), (QStringList{"6", "10.00", "5"}));
}

TEST_F(Rummy, TheDealListStoresTheFirstTableAtOnceAndThePlayersOnline) {
    const auto stored = [&] {
        const Preferences& saved = app.preferences;
        return QStringList{saved.Get("Getdealid"), saved.Get("Getdealboot"), saved.Get("Getdealplayer")};
    };
    DealRoundManager list(app);
    FakeHttp::Sent& asked = http.Waiting("/api/RummyDeal/get_table_master");
    EXPECT_EQ(asked.Field("user_id") + " " + asked.Field("token"), "7 session-token");
    asked.Reply(R"({"table_data": [{"id": "4", "boot_value": "10.00", "online_members": "2"},
                                   {"id": "9", "boot_value": "50.00", "online_members": "12"}]})");
    // When the list arrives, only the first table's id is stored. Stake and players stay empty
    // until a row is played.
    EXPECT_EQ(stored(), (QStringList{"4", "", ""}));
    ASSERT_EQ(list.rows.count(), 2);
    EXPECT_EQ(list.rows[1].cells, (QStringList{"2", "₹50.00", "12"}));
    list.Play(1);
    // The last value is the number of members online, 12 for this row.
    EXPECT_EQ(stored(), (QStringList{"9", "50.00", "12"}));

    DealRoundManager seated(app);
    http.Waiting("/api/RummyDeal/get_table_master")
        .Reply(R"({"code": 205, "table_data": [{"id": "6", "boot_value": "20.00", "online_members": "2"}]})");
    // With code 205 all three values are stored without a choice, and the list stays empty.
    EXPECT_EQ(stored(), (QStringList{"6", "20.00", "2"}));
    EXPECT_EQ(seated.rows.count(), 0);
}

TEST_F(Rummy, EveryWayToAPointTableStoresItsStake) {
    RummyAPIManager list(app);
    list.SetLobbyName("Rummy");
    http.Waiting("/api/rummy/get_table_master").Reply(R"({"table_data": [{"boot_value": "8.00"}]})");
    // This request dates from when the manager was built. Its late answer holds two tables, so the
    // single row below shows that it was dropped.
    http.Waiting("/api/RummyPool/get_table_master").Reply(R"({"table_data": [{}, {}]})");
    ASSERT_EQ(list.rows.count(), 1);
    list.Play(0);
    EXPECT_EQ(app.preferences.Get("Getpointboot"), "8.00");

    list.ChoosePlayers("2");
    http.Waiting("/api/rummy/get_table_master")
        .Reply(R"({"code": 205, "table_data": [{"boot_value": "80.00", "no_of_players": "6"}]})");
    // Here the number of players is taken from the table's own entry: 6, though 2 was asked for.
    EXPECT_EQ(app.preferences.Get("Getpointboot") + " " + app.preferences.Get("Getpointplayer"), "80.00 6");
}

}  // namespace
