#include "account/panels/notification_manager.h"

#include "core/history_date.h"

namespace routes {

constexpr Route Get_Notification = WebRoute("/api/User/getNotifications");

}  // namespace routes

namespace {

struct Notifications {
    QString msg;
    QString image;
    QString added_date;
};
BOOST_DESCRIBE_STRUCT(Notifications, (), (msg, image, added_date))

struct ResponseDataNotification {
    QString message;
    std::vector<Notifications> notification;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseDataNotification, (), (message, notification, code))

}  // namespace

Task<RecordRows> NotificationManager::ShowNotifications() {
    const auto reply = co_await Ask<ResponseDataNotification>(routes::Get_Notification);
    pictureFiles_.clear();
    if (reply.code != reply_code::kOk) {
        ShowToast(reply.message);
        co_return {};
    }
    for (const Notifications& note : reply.notification) pictureFiles_ << note.image;
    co_return NumberedRows(reply.notification, [](const Notifications& note, const QString& number) {
        return RecordRow{{number, note.msg, FormatDateTime(note.added_date)}};
    });
}

void NotificationManager::OpenPicture(int row) {
    download_.Restart(GetImage(pictureFiles_.value(row)));
}

Routine NotificationManager::GetImage(QString img) {
    picture = co_await app.images.GetSprite(routes::NotificationBannerImage, img);
    picturePopup.ButtonClick();
}
