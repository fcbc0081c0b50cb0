#pragma once

#include "core/configuration.h"
#include "engine/json.h"
#include "engine/net/http.h"

// The REST client. A call yields the reply's record whatever its `code` says, and throws Failure for
// everything else: no answer, an error status, a body that does not fit, or an answer that comes after a
// logout. It never retries and shows nothing.
class APIManager : public QObject {
public:
    APIManager(HttpClient& http, Configuration& configuration, Preferences& preferences);

    template <Record T>
    Task<T> Post(Route route, Fields formData) {
        return Send<T>(Encoding::Multipart, route, std::move(formData));
    }

    template <Record T>
    Task<T> PostRaw(Route route, Fields formData) {
        return Send<T>(Encoding::JsonObject, route, std::move(formData));
    }

    template <Record T>
    Task<T> PostUrlEncoded(Route route, Fields formData) {
        return Send<T>(Encoding::UrlEncoded, route, std::move(formData));
    }

    template <Record T>
    Task<T> Send(Encoding encoding, Route route, Fields formData) {
        [[maybe_unused]] const std::uint64_t number = configuration_.NumberRequest();
        T record = ReadRecord<T>(co_await Exchange(encoding, route, std::move(formData), typeid(T).name()));
        if constexpr (requires { record.wallet.request; }) record.wallet.request = number;
        co_return record;
    }

private:
    Task<QByteArray> Exchange(Encoding encoding, Route route, Fields formData, const char* recordType);

    HttpClient& http_;
    Configuration& configuration_;
    int logouts_ = 0;
};
