#include "account/profile/payout_form.h"

#include "core/checks.h"

namespace routes {

constexpr Route Update_bank_details = WebRoute("/api/user/update_bank_details");

}  // namespace routes

namespace {

constexpr int kShortestAccountNumber = 9;

}  // namespace

void PayoutForm::SetBankDetails(const UserBankDetail& details) {
    bank_name = details.bank_name;
    account_number = details.acc_no;
    account_holder_name = details.acc_holder_name;
    ifscCode = details.ifsc_code;
    passbook_img.ShowUploaded(details.passbook_img);
}

void PayoutForm::SetCryptoDetails(const UserBankDetail& details) {
    crypto_address = details.crypto_address;
    crypto_wallet_type = details.crypto_wallet_type;
    crypto_img.ShowUploaded(details.crypto_qr);
}

void PayoutForm::OnUpdateBankDetails() {
    const std::initializer_list<Check> checks{
        {bank_name().isEmpty(), "Please fill bank details"},
        {account_number().isEmpty(), "Please fill account number"},
        {account_holder_name().isEmpty(), "Please fill account holder name"},
        {ifscCode().isEmpty(), "Please fill IFSC Code"},
        {passbook_img.Upload().isEmpty(), "Please upload passbook image"},
        {account_number().size() < kShortestAccountNumber, "Please Enter valid Account Number"},
    };
    if (!Pass(app.common, checks)) return;
    Start(Post({
        {"ifsc_code", ifscCode()},
        {"acc_holder_name", account_holder_name()},
        {"bank_name", bank_name()},
        {"acc_no", account_number()},
        {"user_id", app.configuration.GetId()},
        {"token", app.configuration.GetToken()},
        {"passbook_img", passbook_img.Upload()},
    }));
}

void PayoutForm::OnUpdateCryptoDetails() {
    const std::initializer_list<Check> checks{
        {crypto_address().isEmpty(), "Please fill crypto address"},
        {crypto_wallet_type().isEmpty(), "Please fill crypto wallet"},
        {crypto_img.Upload().isEmpty(), "Please upload crypto image"},
    };
    if (!Pass(app.common, checks)) return;
    Start(Post({
        {"crypto_address", crypto_address()},
        {"crypto_wallet_type", crypto_wallet_type()},
        {"user_id", app.configuration.GetId()},
        {"token", app.configuration.GetToken()},
        {"crypto_qr", crypto_img.Upload()},
    }));
}

Routine PayoutForm::Post(Fields form) {
    co_await Submit(routes::Update_bank_details, std::move(form));
}
