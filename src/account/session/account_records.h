/*
 * These records hold what the account requests yield, next to the route of the settings request.
 * Each struct is followed by a BOOST_DESCRIBE_STRUCT that names its members, which lets generic
 * code walk them at compile time. A login or profile reply nests its rows in lists, so a reader
 * has to allow for empty ones.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/records.h"
#include "core/routes.h"
#include "engine/log.h"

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
// A new member has to be named here as well: code that walks the description sees just this list,
// and the compiler does not report one left out.
BOOST_DESCRIBE_STRUCT(UserDatum, (),
                      (id, name, mobile, email, profile_pic, referral_code, wallet, unutilized_wallet,
                       winning_wallet, bonus_wallet, token))

struct UserKyc {
    QString pan_no;
    QString pan_img;
    QString aadhar_no;
    QString aadhar_img;
};
BOOST_DESCRIBE_STRUCT(UserKyc, (), (pan_no, pan_img, aadhar_no, aadhar_img))

struct UserBankDetail {
    QString bank_name;
    QString ifsc_code;
    QString acc_holder_name;
    QString acc_no;
    QString passbook_img;
    QString crypto_address;
    QString crypto_wallet_type;
    QString crypto_qr;
};
BOOST_DESCRIBE_STRUCT(UserBankDetail, (),
                      (bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img, crypto_address,
                       crypto_wallet_type, crypto_qr))

struct ServerSettings {
    QString share_text;
    QString referral_link;
    QString dollar;
};
BOOST_DESCRIBE_STRUCT(ServerSettings, (), (share_text, referral_link, dollar))

// The reply to a login and to a profile request.
struct newLogInOutputs {
    QString message;
    std::vector<UserDatum> user_data;
    std::vector<UserKyc> user_kyc;
    std::vector<UserBankDetail> user_bank_details;
    // Holds nothing until it is filled, so test it before reading.
    std::optional<ServerSettings> setting;
    QString notification_image;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(newLogInOutputs, (),
                      (message, user_data, user_kyc, user_bank_details, setting, notification_image, code))

struct AppBanner {
    QString banner;
};
BOOST_DESCRIBE_STRUCT(AppBanner, (), (banner))

struct UserSettingOutPuts {
    QString message;
    std::vector<AppBanner> app_banner;
    // Bare strings, unlike app_banner, whose entries are objects with a member of their own.
    std::vector<QString> avatar;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(UserSettingOutPuts, (), (message, app_banner, avatar, code))

void LogMessageAndCode(const Record auto& reply) {
    // Both markers are filled by one arg() call, so a marker inside the server's message stays as
    // it is. With the message "50%2 off" and code 200, two chained calls would have put 200 into
    // the message too.
    LogDebug(QString("RES+Message: %1\nRES+Code: %2").arg(reply.message, QString::number(reply.code)));
}
