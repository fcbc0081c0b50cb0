/*
 * Runs one typed test over seven tables that throw the player's coin at the tap, before the server
 * has answered. On each table it opens a round, freezes the crowd's coins, then taps area 0 three
 * times and answers with a refusal, a failure and an acceptance in turn. The number of coins
 * beyond the frozen crowd tells whether the tapped one stayed.
 */
#include "live/card/andar_bahar/andar_bahar_manager.h"
#include "live/card/andar_bahar_plus/andar_bahar_plus_manager.h"
#include "live/card/baccarat/baccarat_manager.h"
#include "live/card/dragon_tiger/dragon_tiger_manager.h"
#include "live/card/red_black/rb_manager.h"
#include "live/dice/head_tail/ht_manager.h"
#include "live/dice/jhandi_munda/jhandi_munda_manager.h"
#include "support/live_world.h"

namespace {

// A name as a template's argument, written as a literal.
template <std::size_t N>
struct Name {
    // N counts the terminating null, so the copy can be used as a C string. chars has to stay
    // public: a class type is allowed as a template parameter only if its members are.
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

// A table that throws the player's coin at the tap, and what its events begin with.
template <class T, Name events>
struct At {
    using Table = T;
    static constexpr const char* kEvents = events.chars;
};

template <class Case>
struct ThrownAtTheTap : LiveTableTest<typename Case::Table> {
    ThrownAtTheTap() : LiveTableTest<typename Case::Table>(Case::kEvents) {}
};

using Tables = testing::Types<At<DragonTigerManager, "dragon_tiger">, At<RBManager, "red_black">,
                              At<BaccaratManager, "baccarat">, At<AndarBaharManager, "ander_bahar">,
                              At<AndarBaharPlusManager, "ander_bahar_plus">, At<HTManager, "head_tail">,
                              At<JhandiMundaManager, "jhandi_munda">>;
TYPED_TEST_SUITE(ThrownAtTheTap, Tables);

TYPED_TEST(ThrownAtTheTap, TheCoinStaysOnlyOnABetThatWasNeitherRefusedNorLost) {
    // The base class depends on the type parameter, so its members are found only through this->.
    this->OpenRound("41");
    // What the crowd threw at the opening stays; it throws no more.
    this->table.crowd.StopBet();
    const std::size_t crowds = this->table.coins.Coins().size();
    const auto bet = [&](const std::function<void(FakeHttp::Sent&)>& answer) {
        this->table.ClickedArea(0);
        EXPECT_EQ(this->table.coins.Coins().size(), crowds + 1) << "the coin flies at the tap";
        answer(this->http.Waiting("place_bet"));
        // Gives a refused coin time to leave. The result is then 0 for a coin that went and 1 for
        // one that stayed.
        this->Pass(2s);
        return this->table.coins.Coins().size() - crowds;
    };

    EXPECT_EQ(bet([](FakeHttp::Sent& sent) { sent.Reply(R"({"code": 406, "message": "Too late"})"); }), 0);
    // Baccarat takes a 406 without a toast, while the others show the server's message. Comparing
    // the whole list also proves that the earlier steps showed nothing.
    const bool quiet = std::is_same_v<typename TypeParam::Table, BaccaratManager>;
    EXPECT_EQ(this->toasts, quiet ? QStringList() : QStringList{"Too late"});
    EXPECT_EQ(bet([](FakeHttp::Sent& sent) { sent.Fail(); }), 0);
    EXPECT_EQ(bet([](FakeHttp::Sent& sent) { sent.Reply(R"({"code": 200, "wallet": "990"})"); }), 1);
    // AndarBaharPlusManager leaves own() at 0 even for an accepted bet. On the others 10 is the
    // accepted stake alone, so neither failed bet left anything behind.
    const bool counted = !std::is_same_v<typename TypeParam::Table, AndarBaharPlusManager>;
    EXPECT_EQ(this->table.board[0].own(), counted ? 10 : 0);
}

}  // namespace
