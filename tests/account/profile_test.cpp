/*
 * Drives the lobby's forms, banners and tiles through scripted server replies. Building the
 * fixture's Profile sends a profile request, and a test decides when and how that request is
 * answered. The settings request follows only a reply that holds a user, and pictures are then
 * served one by one. Server replies and picked images change state shared through app, so the
 * order of replies within a test is part of what it checks.
 */
#include "account/lobby/profile.h"

#include "account/profile/masks.h"
#include "support/lobby_world.h"

namespace {

// The figures are chosen to tell cases apart: the wallet has one decimal to show that it is stored
// unformatted, dollar is a number that must come back as text, and there are two bank rows where
// the form expects one.
constexpr auto kProfile = R"({
    "user_data": [{"id": "7", "token": "session-token", "name": "Asha R", "wallet": "1234567.8",
                   "email": "asha.r@example.com", "profile_pic": "me.png", "unutilized_wallet": "5"}],
    "setting": {"dollar": 80},
    "user_kyc": [{"pan_no": "ABCDE1234F", "pan_img": "pan.png"}],
    "user_bank_details": [{"crypto_address": "first"}, {"crypto_address": "second"}],
    "notification_image": "welcome.png"})";

class Lobby : public LobbyTest {
protected:
    // Answers the request the fixture's own lobby has already sent, so a test may call it first or
    // hold it back to play a late reply.
    void Refresh() { http.Waiting("/api/User/profile").Reply(kProfile); }

    Profile lobby{app, session};
};

TEST_F(Lobby, ARefreshFillsTheStoreThePicturesAndTheForms) {
    Refresh();
    EXPECT_EQ(app.player.storedWallet(), "1234567.8");
    EXPECT_EQ(app.configuration.getdollar(), "80");
    // Half of the name, rounded down, stays readable: "asha.r" has six characters, so three are
    // kept and three become asterisks.
    EXPECT_EQ(lobby.details.email(), "ash***@example.com");

    http.Waiting("/api/user/setting")
        .Reply(R"({"app_banner": [{"banner": "a.png"}, {"banner": "b.png"}], "avatar": ["x.png", "y.png"]})");
    ServePicture("/uploads/banner/a.png", 1);
    ServePicture("/uploads/banner/b.png", 2);
    ServePicture("/uploads/images/welcome.png", 3);
    EXPECT_EQ(lobby.banner.app_banner[1].picture.width(), 2);
    EXPECT_TRUE(lobby.banner.popup.open());
    ServePicture("/data/post/me.png", 4);
    // A picture that fails must not shift the ones after it: "y.png" still lands at index 1.
    http.Waiting("x.png").Fail();
    ServePicture("y.png", 5);
    EXPECT_EQ(lobby.details.avatars[1].picture.width(), 5);
    ServePicture("pan.png", 6);
    EXPECT_EQ(lobby.kyc.pan_img.image().width(), 6);
    EXPECT_EQ(lobby.payout.crypto_address(), "") << "two rows fill nothing";

    // A second lobby on the same app stands for coming back from a game. The banners are there
    // without a new reply, and the welcome popup neither opens nor is asked for again.
    Profile again(app, session);
    again.banner.Show();
    EXPECT_EQ(again.banner.app_banner.count(), 2);
    EXPECT_FALSE(again.banner.popup.open());
    EXPECT_EQ(http.Count("/welcome_bonus"), 1);
}

TEST_F(Lobby, AReplyWithoutAUserChangesNothing) {
    // An empty user list leaves the stored name alone and also stops the chain before the settings
    // request.
    http.Waiting("/profile").Reply(R"({"user_data": []})");
    EXPECT_EQ(app.configuration.GetName(), "Asha");
    EXPECT_EQ(http.Count("/setting"), 0);
}

TEST_F(Lobby, ALateProfileDoesNotPutAnOlderWalletBack) {
    // This request leaves after the profile request but is answered first. The profile's 1234567.8
    // therefore belongs to an older request and must not replace 20.5.
    lobby.UpdateWalletButton();
    http.Waiting("/api/User/wallet")
        .Reply(R"({"wallet": "20.5", "winning_wallet": "3", "bonus_wallet": "4"})");
    EXPECT_EQ(app.configuration.GetWinning(), "3");
    Refresh();
    EXPECT_EQ(app.configuration.GetWallet(), "20.5");
}

TEST_F(Lobby, ATakenOverSessionLogsOut) {
    http.Waiting("/profile").Reply(R"({"code": 411, "message": "Elsewhere"})");
    Pass(5s);
    EXPECT_EQ(app.stage.current(), "LoginRegister");
    EXPECT_EQ(LastToast(), "Elsewhere");
    EXPECT_EQ(app.configuration.GetToken(), "");
}

TEST_F(Lobby, NothingOfThePlayerOutlastsALogout) {
    Refresh();
    http.Waiting("/setting").Reply();
    ServePicture("welcome.png", 1);
    PickFor(lobby.kyc.aadhar_img);
    lobby.UpdateWalletButton();

    // The picture and the wallet were asked for before the logout. Their replies arrive after it
    // and must not write anything back into the emptied store.
    lobby.logout();
    ServePicture("me.png", 4);
    http.Waiting("/wallet").Reply(R"({"wallet": "5"})");
    EXPECT_TRUE(app.player.profile_image().isNull());
    EXPECT_TRUE(lobby.kyc.aadhar_img.image().isNull());
    EXPECT_EQ(app.images.uploads.base64forimgaadhar, "");
    EXPECT_EQ(app.configuration.GetWallet(), "");
}

TEST_F(Lobby, OnlyASwitchThatIsExactlyOneIsOn) {
    Refresh();
    http.Waiting("randomBoatUsers").Reply();
    // The number 1 and the text "1" count as on, while "0", "1 " with its space and true do not.
    // The expected list puts teen_patti first although the reply starts with Aviator, so the order
    // does not come from the reply.
    http.Waiting("game_on_off").Reply(R"({"game_setting":
        {"Aviator": 1, "teen_patti": "1", "poker": "0", "roulette": "1 ", "bacarate": true}})");
    EXPECT_EQ(lobby.switches.activegamenames(), (QStringList{"teen_patti", "Aviator"}));
}

TEST_F(Lobby, ACategorySetsTheTilesAndTheColumns) {
    EXPECT_EQ(lobby.games.columns(), 11);
    // The expectations below describe what the whole series of selections leaves behind, not the
    // effect of a single one.
    for (const int selected : {4, 6, -1}) lobby.games.ShowGames(selected);
    EXPECT_EQ(lobby.games.tiles[0].key, "SevenUpDown");
    EXPECT_EQ(lobby.games.columns(), 4);
    lobby.tileDownload.CheckAndDownload("SevenUpDown");
    EXPECT_EQ(LastToast(), "Coming Soon");
}

TEST_F(Lobby, TheMaskedAddressIsNeverSent) {
    Refresh();
    ProfileForm& form = lobby.details;
    // Reads the address before replying, because the reply completes the request and lets the form
    // change its own text.
    const auto sentAddress = [&] {
        FakeHttp::Sent& request = http.Waiting("update_profile");
        const QString address = request.Field("email");
        request.Reply();
        return address;
    };
    // The form shows only the mask here, yet an untouched field must send the full stored address.
    form.UpdateProfileDetails();
    EXPECT_EQ(sentAddress(), "asha.r@example.com");

    form.email = "new@example.com";
    form.UpdateProfileDetails();
    EXPECT_EQ(sentAddress(), "new@example.com");
    EXPECT_EQ(form.email(), "n**@example.com");

    // This differs from the mask on show only in its ending, so it counts as typed text and is
    // refused instead of being replaced by the stored address.
    form.email = "n**@example.org";
    form.UpdateProfileDetails();
    EXPECT_EQ(LastToast(), "Please enter a valid email address");

    app.player.avatar = {QImage::fromData(Png(9))};
    form.ShowAvatars();
    form.confirm();
    // Two is the number of the earlier accepted submissions; neither the refused address nor a
    // confirm without a choice adds one.
    EXPECT_EQ(http.Count("update_profile"), 2) << "no avatar is chosen";
    form.selectedavatar = 0;
    form.confirm();
    // Only looks at the request; it stays unanswered until sentAddress replies to it below.
    const QString upload = http.Waiting("update_profile").Field("profile_pic");
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(upload.toLatin1()), "PNG").width(), 9);
    EXPECT_EQ(sentAddress(), "new@example.com");
}

TEST_F(Lobby, TheHeaderTakesAPickedPictureOnceTheServerHasIt) {
    ProfileForm& form = lobby.details;
    // No profile is answered in this test, so the form needs an address set by hand before it can
    // be submitted.
    form.email = "asha@example.com";
    const QString picked = PickFor(form.picture, 6);
    EXPECT_EQ(form.portrait().width(), 6) << "the form shows it at once";
    // A reply without a code and one with code 406 are both refusals. After each, the picked
    // picture must still be pending, so the next submission sends the same bytes again.
    for (const char* reply : {R"({"message": "Later"})", R"({"code": 406, "message": "Too large"})"}) {
        form.UpdateProfileDetails();
        EXPECT_EQ(http.Waiting("update_profile").Field("profile_pic"), picked);
        http.Waiting("update_profile").ReplyExactly(reply);
        EXPECT_TRUE(app.player.profile_image().isNull()) << reply;
    }
    form.UpdateProfileDetails();
    // Picks another picture while the first is still being sent. On success the header must take
    // the one the server received, width 6, while the form keeps showing the newer one, width 7.
    PickFor(form.picture, 7);
    http.Waiting("update_profile").Reply();
    EXPECT_EQ(app.player.profile_image().width(), 6) << "the picture that was sent";
    EXPECT_EQ(form.portrait().width(), 7);
}

TEST_F(Lobby, TheBankFormChecksInOrderAndClosesOnlyWhenAccepted) {
    PayoutForm& form = lobby.payout;
    form.Open();
    // Submits first and fills one field afterwards, so each round meets the next complaint: the
    // first finds an empty form, the second finds only the bank name, and so on.
    for (auto* field : {&form.bank_name, &form.account_number, &form.account_holder_name, &form.ifscCode}) {
        form.OnUpdateBankDetails();
        *field = "12345678";
    }
    form.OnUpdateBankDetails();
    const QString passbook = PickFor(form.passbook_img);
    form.OnUpdateBankDetails();
    EXPECT_EQ(toasts, (QStringList{"Please fill bank details", "Please fill account number",
                                   "Please fill account holder name", "Please fill IFSC Code",
                                   "Please upload passbook image", "Please Enter valid Account Number"}));

    // Eight digits were refused above and nine pass. The length is looked at last, since the
    // missing passbook was reported while the number was already too short.
    form.account_number = "123456789";
    form.OnUpdateBankDetails();
    EXPECT_EQ(http.Waiting("update_bank_details").Field("passbook_img"), passbook);
    // A refusal keeps the popup open, so the same entries can be submitted again.
    http.Waiting("update_bank_details").Reply(R"({"code": 406})");
    EXPECT_TRUE(form.popup.open());
    form.OnUpdateBankDetails();
    http.Waiting("update_bank_details").Reply();
    EXPECT_FALSE(form.popup.open());
}

TEST(Masks, HideTheMiddle) {
    EXPECT_EQ(MaskMobile("9876543210"), "9876****10");
    EXPECT_EQ(MaskMobile("98765432101"), "Invalid Mobile Number");
    // One character leaves nothing readable, five leave two, and text after a second @ is dropped.
    // Without an @ the result is empty.
    for (const auto& [address, masked] :
         {std::pair{"a@b.c", "*@b.c"}, {"abcde@x@y", "ab***@x"}, {"abc", ""}}) {
        EXPECT_EQ(MaskEmail(address), masked);
    }
}

using SessionRefresh = LobbyTest;

TEST_F(SessionRefresh, ATakeOverAtStartKeepsTheIdButNoDocuments) {
    SpriteManager started(app);
    started.RefreshStoredSession();
    // Set after the request has gone out, so it is the 411 reply that has to clear it.
    app.images.uploads.base64forimgpan = "pan";
    http.Waiting("/profile").Reply(R"({"code": 411})");
    Pass(1s);
    EXPECT_EQ(app.stage.current(), "LoginRegister");
    EXPECT_EQ(app.configuration.GetId(), "7");
    EXPECT_EQ(app.images.uploads.base64forimgpan, "");
}

}  // namespace
