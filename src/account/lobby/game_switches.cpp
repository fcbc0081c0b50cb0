/*
 * Starts with every known game switched on, then replaces that list with the ones the server's
 * settings turn on. The two requests run one after the other, so the list changes only after the
 * bots have been answered.
 */
#include "account/lobby/game_switches.h"

#include "account/session/account_records.h"

namespace routes {

constexpr Route GameNotificcations = WebRoute("/api/User/randomBoatUsers");
constexpr Route gameonoff = WebRoute("/api/user/game_on_off");

}  // namespace routes

namespace {

// The members of `game_setting` that switch anything here.
constexpr std::array kSwitches{
    "teen_patti",      "dragon_tiger",     "andar_bahar",
    "point_rummy",     "pool_rummy",       "deal_rummy",
    "seven_up_down",   "car_roulette",     "jackpot_teen_patti",
    "animal_roulette", "color_prediction", "color_prediction_vertical",
    "poker",           "head_tails",       "red_vs_black",
    "bacarate",        "jhandi_munda",     "roulette",
    "Aviator",
};

// The settings stay raw Json because their members may be text or numbers.
struct GameRootObject {
    Json game_setting;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(GameRootObject, (), (game_setting, code))

}  // namespace

GameSwitches::GameSwitches(Services& services) : Controller(services) {
    activegamenames = QStringList(kSwitches.begin(), kSwitches.end());
}

Routine GameSwitches::GetRandomNotifications() {
    const auto bots =
        co_await app.api.Post<messageprint>(routes::GameNotificcations, {{"user_id", ""}, {"token", ""}});
    activegamenames = co_await FetchGameSettingsAsync();
    LogMessageAndCode(bots);
}

Task<QStringList> GameSwitches::FetchGameSettingsAsync() {
    LogDebug("RES_Check +FetchGameSettingsAsync");
    const auto reply = co_await app.api.Post<GameRootObject>(
        routes::gameonoff, {{"id", app.configuration.GetId()}, {"token", app.configuration.GetToken()}});
    // A refusal yields an empty list, which the caller stores like any other, so every game then
    // counts as off.
    if (reply.code != reply_code::kOk) co_return {};
    if (reply.game_setting.is_null()) LogError("GameSetting is null.");

    QStringList on;
    for (const char* name : kSwitches) {
        const Json* value = JsonValue::Member(reply.game_setting, name);
        // Both "1" and 1 mean on. A member that is absent or has another value leaves its game
        // out, and the result keeps the order of kSwitches.
        if (value && (*value == "1" || *value == 1)) on << name;
    }
    co_return on;
}
