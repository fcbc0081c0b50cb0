#include "account/profile/kyc_form.h"

#include "core/checks.h"

namespace routes {

constexpr Route Update_kyc = WebRoute("/api/user/update_kyc");

}  // namespace routes

void KycForm::SetKYCDetails(const UserKyc& details) {
    aadhar_no = details.aadhar_no;
    pan_no = details.pan_no;
    pan_img.ShowUploaded(details.pan_img);
    aadhar_img.ShowUploaded(details.aadhar_img);
}

void KycForm::OnUpdate_kyc() {
    const std::initializer_list<Check> checks{
        {aadhar_no().isEmpty(), "Please fill your aadhar number"},
        {aadhar_img.Upload().isEmpty(), "Please upload your aadhar photo"},
        {pan_no().isEmpty(), "Please fill your pan number"},
        {pan_img.Upload().isEmpty(), "Please upload your pan image"},
    };
    if (Pass(app.common, checks)) Start(PostUpdateKYDetails());
}

Routine KycForm::PostUpdateKYDetails() {
    const Fields form{
        {"aadhar_no", aadhar_no()},
        {"aadhar_img", aadhar_img.Upload()},
        {"pan_img", pan_img.Upload()},
        {"pan_no", pan_no()},
        {"user_id", app.configuration.GetId()},
        {"token", app.configuration.GetToken()},
    };
    co_await Submit(routes::Update_kyc, form);
}
