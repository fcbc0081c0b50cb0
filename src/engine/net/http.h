#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/task.h"

// Names and values, in the order in which they go on the wire.
using Fields = std::vector<std::pair<QString, QString>>;

enum class Encoding { Multipart, JsonObject, UrlEncoded };

struct HttpBody {
    QByteArray contentType;
    QByteArray bytes;
};

HttpBody Encode(const Fields& fields, Encoding encoding);

struct HttpRequest {
    QString url;
    std::optional<HttpBody> body;  // With one it is a POST, without a GET.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    std::int64_t largestReply = 32 << 20;
    std::function<void(std::int64_t bytesReceived)> progress;
};

struct HttpReply {
    int status = 0;  // 0: no whole reply came.
    QString message;
    QByteArray body;

    bool Succeeded() const { return (status >= 200 && status < 300) || status == 304; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Sends the request once. It runs to its end even if no one waits for the reply any more.
    virtual void Send(HttpRequest request, std::function<void(HttpReply)> done) = 0;

    Future<HttpReply> Fetch(HttpRequest request) {
        Future<HttpReply> reply;
        Send(std::move(request), reply.Resolver());
        return reply;
    }
};
