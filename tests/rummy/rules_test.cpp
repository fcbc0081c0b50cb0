/*
 * Checks the card rules as plain calls, with no table or connection: how a group is judged and
 * scored, how a hand is coded for the server, how cards move between groups, and how a closing
 * status becomes result rows. Labels and codes are compared as exact text. Wild cards help to
 * complete a group but add no points to it.
 */
#include "rummy/hand/rules.h"

#include "rummy/hand/arrangement.h"
#include "rummy/table/results.h"
#include "support/world.h"

namespace {

using namespace rummy;

// Splits at every single space, so a doubled space would add an empty code.
Group Cards(const QString& codes) {
    return codes.split(' ');
}

TEST(RummyRules, LabelsGroupsWithFivesWild) {
    // Court cards, tens and aces count 10 and a wild 0, even a five in its natural place: 4 + 0 +
    // 6 = 10, and ace to seven gives 10 + 2 + 3 + 4 + 0 + 6 + 7 = 32. An ace may be low or high
    // but not join both ends. Each wild fills one gap, so jack and ace need two. A set refuses a
    // repeated card, and two sevens with two jokers are no set.
    const std::pair<const char*, const char*> cases[]{
        {"rp4 rp5 rp6", "Pure Sequence(10)"},
        {"rp4 bl5 rp6", "Impure Sequence(10)"},
        {"rp3 rp4 jkr1", "Impure Sequence(7)"},
        {"rpq rpk rpa", "Pure Sequence(30)"},
        {"rpa rp2 rp3 rp4 rp5 rp6 rp7", "Pure Sequence(32)"},
        {"rp10 rpa jkr1 jkr2 bl5", "Impure Sequence(20)"},
        {"rpk rpa rp2", "Invalid (22)"},
        {"rpj rpa jkr1", "Invalid (20)"},
        {"rp7 bl7 rs7 bp7 jkr1", "Set(28)"},
        {"rp7 bl7 jkr1 jkr2", "Invalid (14)"},
        {"rp7 rp7 bl7", "Invalid (21)"},
        {"jkr1 jkr2 bl5", "Invalid (0)"},
        {"rp2 rp3", "Invalid (5)"},
    };
    for (const auto& [codes, label] : cases) {
        EXPECT_EQ(LabelOf(KindOf(Cards(codes), 5), PointsOf(Cards(codes), 5), false), label) << codes;
    }
}

TEST(RummyRules, ASetIsCodedOnlyOnceTheHandHasItsSequences) {
    std::vector groups{Cards("rp2 rp3 rp4"), Cards("rp7 bl7 rs7")};
    EXPECT_EQ(EncodeHand(groups, 5), R"([{"card_group":"5","cards":["RP2","RP3","RP4"]},)"
                                     R"({"card_group":"0","cards":["RP7","BL7","RS7"]}])");
    // This impure sequence turns the set's code from 0 to 6. It stands behind the set, so the
    // whole hand must be judged before the set can be coded.
    groups.push_back(Cards("bp9 jkr1 bpj"));
    EXPECT_TRUE(EncodeHand(groups, 5).contains(R"("6","cards":["RP7")"));
    EXPECT_EQ(EncodeHand({}, 5), "[]");
}

TEST(RummyArrangement, KeepsSixGroupsAtMostAndNoneEmpty) {
    Arrangement hand;
    for (int card = 1; card <= 6; ++card) hand.Append({card});
    ASSERT_TRUE(hand.Full());
    hand.Append({7});  // A card drawn with six groups joins the last.
    EXPECT_EQ(hand.Groups().back(), (Arrangement::Ids{6, 7}));

    hand.AddObjectAfter(2, 4);  // The second group empties, and those behind it move up.
    EXPECT_EQ(hand.Groups().size(), 5);
    // The groups are now 1, 3, 4+2, 5 and 6+7.
    EXPECT_EQ(hand.Groups()[2], (Arrangement::Ids{4, 2}));
    // Cards 1 and 3 each lie alone, so both their groups vanish and the new one goes to the end.
    hand.Regroup({1, 3});
    EXPECT_EQ(hand.Groups().front(), (Arrangement::Ids{4, 2}));
    EXPECT_EQ(hand.Groups().back(), (Arrangement::Ids{1, 3}));
}

TEST(RummyResults, MatchesRowsByIdAndEndsAPoolAbove100) {
    auto status =
        ReadRecord<RummyGameData>(QString(R"({"winner_user_id": "7", "declare_user_id": "", "joker": "RS2",
        "game_users": [{"user_id": "7", "name": "Asha"}, {"user_id": "8", "name": "Ravi", "score": "40"}],
        "game_users_cards": [{"user": {"user_id": "8"}},
                             {"user": {"user_id": "7", "cards": [{"cards": ["BL2"]}, {"cards": ["BP3"]}]}}],
        "points": [{"user_id": "7", "total_points": "100"}, {"user_id": "8", "total_points": "100"}]})"));
    Results results = ResultsOf(status, Game::Pool, "7");
    EXPECT_EQ(results.closing, "");
    // Rows follow game_users_cards, not game_users, so Ravi comes first.
    EXPECT_EQ(results.rows[0].name + results.rows[0].result + results.rows[0].score, "RaviLooser40");
    EXPECT_FALSE(results.rows[0].won);
    EXPECT_TRUE(results.rows[1].won);
    // No cards came for this player, and ten faces fill the row instead.
    EXPECT_EQ(results.rows[0].faces.size(), 10);
    // Empty parts one group from the next. The joker RS2 makes bl2 wild too.
    EXPECT_EQ(results.rows[1].faces, Cards("bl2 Empty bp3"));
    EXPECT_EQ(results.rows[1].wilds, (QVariantList{true, false, false}));

    // A total of 100 plays on and 101 ends the pool, which also changes the loser's row from
    // Looser to Dropped.
    status.points[1].total_points = "101";
    results = ResultsOf(status, Game::Pool, "7");
    EXPECT_EQ(results.closing, "Congratulations!! You Won the Game");
    EXPECT_EQ(results.rows[0].result, "Dropped");
    EXPECT_EQ(ResultsOf(status, Game::Pool, "8").closing, "Better Luck Next Time!! You Exceeded 100 points");

    status.game_users.push_back({.user_id = "9"});  // Of three, every loser reads as dropped.
    results = ResultsOf(status, Game::Pool, "7");
    EXPECT_EQ(results.closing, "");
    EXPECT_EQ(results.rows[0].result, "Dropped");
}

TEST(RummyResults, PointNeverClosesAndDealClosesOnATableWinner) {
    auto status = ReadRecord<RummyGameData>(QString(R"({"winner_user_id": "7",
        "game_users": [{"user_id": "7", "total": "12"}, {"user_id": "8", "packed": "1", "total": "50"}],
        "game_users_cards": [{"user": {"user_id": "7"}}, {"user": {"user_id": "8"}}],
        "points": [{"user_id": "8", "total_points": "150"}]})"));
    Results results = ResultsOf(status, Game::Point, "7");
    EXPECT_EQ(results.closing, "");
    // Point turns the packed player's total of 50 into 0. Deal reads the same record as a loss of
    // 50, and closes only once table_winner_id is set; the 150 points close neither.
    EXPECT_EQ(results.rows[1].result + results.rows[1].total, "Dropped0");

    results = ResultsOf(status, Game::Deal, "7");
    EXPECT_EQ(results.closing, "");
    EXPECT_EQ(results.rows[1].result + results.rows[1].total, "Looser50");
    status.table_winner_id = "7";
    EXPECT_EQ(ResultsOf(status, Game::Deal, "7").closing, "Congratulations!! You won!");
    EXPECT_EQ(ResultsOf(status, Game::Deal, "8").closing, "Better Luck Next Time!! You Lost");
}

}  // namespace
