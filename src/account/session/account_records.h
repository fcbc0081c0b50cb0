#pragma once

#include <optional>
#include <vector>

#include "core/records.h"
#include "core/routes.h"

namespace routes {

inline constexpr Route Usersetting = WebRoute("/api/user/setting");

}  // namespace routes

// The server's row has many more members, the password among them. They are never read.
struct UserDatum {
    QString id;
    QString name;
    QString mobile;
    QString email;
    QString profile_pic;
    QString referral_code;
    QString wallet;
    QString unutilized_wallet;
    QString winning_wallet;
    QString bonus_wallet;
    QString token;
};
BOOST_DESCRIBE_STRUCT(UserDatum, (),
                      (id, name, mobile, email, profile_pic, referral_code, wallet, unutilized_wallet,
                       winning_wallet, bonus_wallet, token))

// The reply to a login and to a profile request.
struct newLogInOutputs {
    QString message;
    std::vector<UserDatum> user_data;
    QString notification_image;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(newLogInOutputs, (), (message, user_data, notification_image, code))

struct AppBanner {
    QString banner;
};
BOOST_DESCRIBE_STRUCT(AppBanner, (), (banner))

struct UserSettingOutPuts {
    QString message;
    std::vector<AppBanner> app_banner;
    std::vector<QString> avatar;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(UserSettingOutPuts, (), (message, app_banner, avatar, code))
