/*
 * Tests the lobby's side panels against fake replies: notifications, support tickets, the daily
 * bonus and sharing, along with the date format that lists use. Most tests open a panel, answer
 * its requests in a chosen order, and compare whole rows, written as their cells joined by "|".
 * The cases lean towards late, failed and incomplete replies.
 */
#include "account/panels/daily_rewards.h"
#include "account/panels/notification_manager.h"
#include "account/panels/share_manager.h"
#include "account/panels/ticket_manager.h"
#include "core/history_date.h"
#include "support/lobby_world.h"

namespace {

using Panels = LobbyTest;

// Covers both ends of the twelve-hour clock: 00:30 becomes 12:30 AM and 12:00 stays 12:00 PM.
TEST(HistoryDate, TakesOnlyTheServersForm) {
    EXPECT_EQ(HistoryDate("2024-03-05 14:07:00"), "05-Mar-24\n02:07 PM");
    EXPECT_EQ(HistoryDate("2024-12-31 00:30:00"), "31-Dec-24\n12:30 AM");
    EXPECT_EQ(HistoryDate("2024-01-01 12:00:00"), "01-Jan-24\n12:00 PM");
    // Each of these breaks the form in one way: no time, a space with nothing after it, a day that
    // February lacks, or a T between date and time.
    for (const char* sent :
         {"", " ", "2024-03-05", "2024-03-05 ", "2024-02-30 10:00:00", "2024-03-05T14:07:00"}) {
        EXPECT_EQ(HistoryDate(sent), std::nullopt) << sent;
    }
}

TEST_F(Panels, NotificationsShowTheNewestReplyWhateverItsDates) {
    NotificationManager notifications(app);
    notifications.Open();
    notifications.Open();
    // The second request is answered first. The reply to the first then comes too late and must
    // not bring back "Old".
    http.sent[1].Reply(R"({"notification": [{"msg": "A", "added_date": "soon"},
        {"msg": "B", "image": "b.png", "added_date": "2024-03-05 14:07:00"}]})");
    http.sent[0].Reply(R"({"notification": [{"msg": "Old"}]})");
    notifications.Open();
    // A failed request leaves the shown rows alone, unlike the 404 reply further down, which
    // empties them.
    http.sent[2].Fail();
    // A date that cannot be read is shown as it was sent, here "soon".
    EXPECT_EQ(Lines(notifications.list), (QStringList{"1|A|soon", "2|B|05-Mar-24\n02:07 PM"}));

    // Counts from 0, so this is the row numbered 2, the one with a picture.
    notifications.OpenPicture(1);
    ServePicture("/uploads/images/b.png", 5);
    EXPECT_TRUE(notifications.picturePopup.open());

    notifications.Open();
    http.Waiting("getNotifications").Reply(R"({"code": 404, "message": "None"})");
    EXPECT_EQ(notifications.list.rows.count(), 0);
    EXPECT_EQ(LastToast(), "None");
}

TEST_F(Panels, ATicketNeedsAndCarriesItsScreenshot) {
    TicketManager tickets(app);
    // Spaces alone count as no description.
    tickets.description = "   ";
    tickets.GenerateTicket();
    tickets.description = "Help";
    tickets.screenshot.Pick();  // Cancelled.
    Pass(20ms);
    // The pick was cancelled, so this try still lacks its screenshot.
    tickets.GenerateTicket();
    const QString screenshot = PickFor(tickets.screenshot);
    // Description and screenshot are there now, which leaves the category, not chosen yet, as the
    // last thing refused.
    tickets.GenerateTicket();
    EXPECT_EQ(toasts, (QStringList{"Please Enter Description and Screenshot", "Please upload Screenshot",
                                   "Invalid Category"}));

    // The choice counts from 0 but is sent from 1, so 1 goes out as "2", which the list below
    // names "Deposit".
    tickets.category = 1;
    tickets.GenerateTicket();
    FakeHttp::Sent& request = http.Waiting("createTicket");
    EXPECT_EQ(request.AllFields(),
              SessionAnd({{"description", "Help"}, {"category", "2"}, {"img", screenshot}}));
    request.Reply();
    // Sent by the panel itself once the ticket is accepted. The entry has no date and an unlisted
    // status, to show the words that stand in for them.
    http.Waiting("getTickets").Reply(R"({"tickets": [{"description": "Help", "status": 3, "category": 2}]})");
    EXPECT_EQ(Lines(tickets.list), QStringList{"1|Help|Unknown|Deposit|Invalid Date"});
}

// With two rewards on offer, "0" with 1 day opens the popup and lists both. "1" with 1 and "0"
// with 2 keep it closed, and "1" with 3 opens it with an empty list.
TEST_F(Panels, TheBonusOpensByItselfOnlyWhenDue) {
    const struct {
        const char* today;
        int collected;
        bool opens;
        int rows;
    } cases[] = {{"0", 1, true, 2}, {"1", 1, false, 0}, {"0", 2, false, 0}, {"1", 3, true, 0}};
    for (const auto& each : cases) {
        // Kept by the session, which all the cases share, so it is reset to let each start afresh.
        session.rewardsShown = false;
        const DailyRewards rewards(app, session);
        http.Waiting("/welcome_bonus")
            .Reply(QString(R"({"today_collected": "%1", "collected_days": %2, "welcome_bonus": [{}, {}]})")
                       .arg(each.today)
                       .arg(each.collected));
        EXPECT_EQ(rewards.popup.open(), each.opens) << each.today << each.collected;
        EXPECT_EQ(rewards.dailyrewardlist.count(), each.rows) << each.today << each.collected;
    }
}

TEST_F(Panels, TheInvitationIsEscapedTheFormWay) {
    app.preferences.Set({{"share_text", "1+1 & %2"}, {"referral_code", "AB12"}, {"referral_link", "L"}});
    // Form escaping writes a space as + and so a real plus as %2B: "1+1 & %2" becomes
    // "1%2B1+%26+%252". A line break becomes %0A.
    const QString message =
        "1%2B1+%26+%252+Use+Refer+code%3A+AB12%0A+Download+the+app+from%3A+%0AL%3Fref%3D777-AB12";
    ShareManager share(app);
    // Telegram is not installed yet, so the first share opens its web page. Once the package is
    // listed, the same call opens the app by its tg scheme.
    share.ShareLinkViaTelegram();
    platform.packages << "org.telegram.messenger";
    share.ShareLinkViaTelegram();
    share.ShareLinkViaEmail();
    EXPECT_EQ(platform.opened,
              (QStringList{"https://t.me/share/url?url=" + message, "tg://msg?text=" + message,
                           "mailto:?subject=Check+out+this+app%21&body=" + message}));
}

}  // namespace
