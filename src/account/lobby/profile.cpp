#include "account/lobby/profile.h"

Profile::Profile(Services& services, SpriteManager& session) : Controller(services), session_(session) {
    Start(UpdateData());
}

Routine Profile::UpdateData() {
    const newLogInOutputs reply = co_await session_.RequestProfile();
    if (reply.code == reply_code::kSessionTakenOver) logout();
    if (reply.code != reply_code::kOk) co_return ShowToast(reply.message);
    if (reply.user_data.empty()) throw Failure("The profile reply has no user");

    const UserDatum& user = reply.user_data.front();
    app.preferences.Set({{"name", user.name}, {"profile_pic", user.profile_pic}});
    app.configuration.StoreWallet(user.wallet);
    app.player.profile_image = co_await app.images.GetSprite(routes::ProfileImage, user.profile_pic);
}

void Profile::logout() {
    app.preferences.DeleteAll();
    app.scenes.LoadDynamicScene(scene::kLoginRegister);
}
