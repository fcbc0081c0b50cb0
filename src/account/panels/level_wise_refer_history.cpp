#include "account/panels/level_wise_refer_history.h"

namespace routes {

constexpr Route LevelWiseRefer = WebRoute("/api/User/reffer_level");

}  // namespace routes

namespace {

struct Refferearnlog {
    QString referred_user_id;
    QString coin;
    QString added_date;
    QString name;
};
BOOST_DESCRIBE_STRUCT(Refferearnlog, (), (referred_user_id, coin, added_date, name))

struct LevelWiseRefer {
    std::vector<Refferearnlog> refferearnlog;
};
BOOST_DESCRIBE_STRUCT(LevelWiseRefer, (), (refferearnlog))

}  // namespace

void LevelWiseReferHistory::OnShown() {
    referralCode = app.preferences.Get("referral_code");
    list.Load(PostLWR(0));
}

Task<RecordRows> LevelWiseReferHistory::PostLWR(int level) {
    const auto reply = co_await app.api.PostUrlEncoded<LevelWiseRefer>(
        routes::LevelWiseRefer, app.configuration.SessionFields({{"level", QString::number(level)}}));
    co_return NumberedRows(reply.refferearnlog, [](const Refferearnlog& referral, const QString&) {
        return RecordRow{{referral.referred_user_id, referral.name, referral.coin, referral.added_date},
                         row_tint::kGood};
    });
}
