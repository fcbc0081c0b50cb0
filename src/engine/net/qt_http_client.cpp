#include "engine/net/qt_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long a request may go without a byte moving either way.
constexpr std::chrono::milliseconds kSilenceLimit = 30s;

// When a connection drops before the reply, Qt rewinds the body and posts it again: a bet placed up to four
// times. It cannot rewind this one.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return bytes_.size() - sent_ + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override {
        if (sent_ == bytes_.size()) return -1;
        const qint64 count = std::min<qint64>(room, bytes_.size() - sent_);
        std::copy_n(bytes_.constData() + sent_, count, data);
        sent_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes_;
    qint64 sent_ = 0;
};

// Several routes begin with "//". Qt would send one slash, unless a "/." that it then removes stands in
// front.
QUrl KeepingDoubledSlash(const QString& address) {
    QUrl url(address);
    if (url.path().startsWith("//")) url.setPath("/." + url.path());
    return url;
}

HttpReply Outcome(QNetworkReply& reply) {
    // The errors below this one are the transport's; those above only restate the status.
    const bool broken =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (broken || status == 0) return {.message = reply.errorString()};
    return {status, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), reply.readAll()};
}

}  // namespace

QtHttpClient::QtHttpClient(TlsTrust& trust) : trust_(trust) {}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::Send(HttpRequest request, std::function<void(HttpReply)> done) {
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest wire(KeepingDoubledSlash(request.url));
    wire.setSslConfiguration(trust_.Configuration());
    wire.setTransferTimeout(int(kSilenceLimit.count()));
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : request.headers) wire.setRawHeader(name, value);

    // Following a redirect would repeat the post, and hand its headers to whichever host is named.
    const bool mayRedirect = !request.body && request.headers.empty();
    wire.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute,
        mayRedirect ? QNetworkRequest::NoLessSafeRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nullptr;
    if (request.body) {
        wire.setHeader(QNetworkRequest::ContentTypeHeader, request.body->contentType);
        wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body->bytes.size());
        wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneShotBody(request.body->bytes);
        reply = network_->post(wire, body);
        body->setParent(reply);
    } else {
        reply = network_->get(wire);
    }

    QObject::connect(reply, &QIODevice::readyRead, reply,
                     [reply, limit = request.largestReply, progress = std::move(request.progress)] {
                         if (reply->bytesAvailable() > limit) return reply->abort();
                         if (progress) progress(reply->bytesAvailable());
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        done(Outcome(*reply));
    });
}
