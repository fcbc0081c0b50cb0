/*
 * Sends HTTP requests through a network manager created by the first Send, using TLS settings from
 * a trust that must outlive the client.
 */
#pragma once

#include <memory>

#include "engine/net/http.h"
#include "engine/net/tls.h"

class QNetworkAccessManager;

class QtHttpClient final : public HttpClient {
public:
    explicit QtHttpClient(TlsTrust& trust);
    ~QtHttpClient() override;

    void Send(HttpRequest request, std::function<void(HttpReply)> done) override;

private:
    TlsTrust& trust_;
    std::unique_ptr<QNetworkAccessManager> network_;
};
