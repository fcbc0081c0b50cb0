/*
 * Sends a form to the server and yields the raw body, which Send then reads into a record. Each
 * wipe of the preferences counts as a logout, and a reply that was awaited across one is refused.
 */
#include "core/api_manager.h"

#include <boost/core/demangle.hpp>

#include "core/common_util.h"
#include "engine/log.h"

APIManager::APIManager(HttpClient& http, Configuration& configuration, Preferences& preferences)
    : http_(http), configuration_(configuration) {
    KeepOutOfLog(configuration.TokenLoginHeader());
    connect(&preferences, &Preferences::wiped, this, [this] { ++logouts_; });
}

Task<QByteArray> APIManager::Exchange(Encoding encoding, Route route, Fields formData,
                                      const char* recordType) {
    const QString url = configuration_.Url(route);
    CommonUtil::CheckLog("url " + url);

    // If the count is 0 here and a logout during the wait makes it 1, the reply belongs to the
    // former session.
    const int logoutsBefore = logouts_;
    const HttpReply reply = co_await http_.Fetch({
        .url = url,
        .body = Encode(formData, encoding),
        .headers = {{"Token", configuration_.TokenLoginHeader().toLatin1()}},
    });

    // Status 0 means that no HTTP answer came, so it is told apart before the general test.
    if (reply.status == 0) throw Failure("Request finished with error! Error: " + reply.message);
    if (!reply.Succeeded()) {
        // The body goes to the log only; the Failure carries the status and message.
        LogDebug("Server sent an error: " + QString::fromUtf8(reply.body));
        throw Failure(QString("Server sent an error: %1-%2").arg(reply.status).arg(reply.message));
    }
    if (logouts_ != logoutsBefore)
        throw Failure(QString("The reply of %1 came after the logout").arg(route.path));
    LogDebug("Res_CheckResponse: " + QString::fromStdString(boost::core::demangle(recordType)));
    co_return reply.body;
}
