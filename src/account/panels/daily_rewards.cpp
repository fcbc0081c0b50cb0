#include "account/panels/daily_rewards.h"

namespace routes {

constexpr Route Welcomebonus = WebRoute("/api/User/welcome_bonus");
constexpr Route Collect_welcome_bonus = WebRoute("/api/User/collect_welcome_bonus");

}  // namespace routes

namespace {

struct WelcomeBonus {
    QString coin;
};
BOOST_DESCRIBE_STRUCT(WelcomeBonus, (), (coin))

struct WelcomBonusRoot {
    QString today_collected;
    int collected_days = 0;
    std::vector<WelcomeBonus> welcome_bonus;
};
BOOST_DESCRIBE_STRUCT(WelcomBonusRoot, (), (today_collected, collected_days, welcome_bonus))

}  // namespace

DailyRewards::DailyRewards(Services& services, SpriteManager& session) : LobbyPanel(services) {
    if (!std::exchange(session.rewardsShown, true)) check_.Start(ShowRewards(false));
}

void DailyRewards::DailyRewardButton() {
    app.audio.ButtonClick();
    check_.Restart(ShowRewards(true));
}

Routine DailyRewards::ShowRewards(bool click) {
    const auto bonus = co_await Ask<WelcomBonusRoot>(routes::Welcomebonus);
    const int days = static_cast<int>(bonus.welcome_bonus.size());
    if (bonus.collected_days > days) co_return popup.ButtonClick();

    const bool due = bonus.today_collected == "0" && bonus.collected_days != days;
    if (!click && !due) co_return;

    std::vector<BonusDayRow> rows;
    for (int day = 0; day < days; ++day) {
        const bool marked = dailyrewardlist.Has(day) && dailyrewardlist[day].collected;
        rows.push_back({bonus.welcome_bonus[day].coin, marked || day < bonus.collected_days});
    }
    dailyrewardlist.Assign(std::move(rows));
    LogDebug("RES_check + Open daily rewards");
    popup.ButtonClick();
}

void DailyRewards::Collect() {
    if (!claim_.Running()) claim_.Start(collectRewards());
}

Routine DailyRewards::collectRewards() {
    const auto reply = co_await Ask<messageprint>(routes::Collect_welcome_bonus);
    ShowToast(reply.message);
    Q_EMIT claimAnswered();
    popup.ButtonCancel();
}
