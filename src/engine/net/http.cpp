#include "engine/net/http.h"

#include <QUrl>
#include <QUuid>

#include "engine/json.h"

namespace {

HttpBody Multipart(const Fields& fields) {
    // Random, so that no value can contain it and smuggle in a field of its own.
    const QByteArray boundary = "vantorell" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray bytes;
    for (const auto& [name, value] : fields) {
        bytes += "--" + boundary + "\r\n";
        bytes += "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"\r\n";
        bytes += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
        bytes += value.toUtf8() + "\r\n";
    }
    bytes += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=\"" + boundary + '"', bytes};
}

HttpBody JsonObject(const Fields& fields) {
    Json object = Json::object();
    for (const auto& [name, value] : fields) object[name.toStdString()] = value.toStdString();
    return {"application/json", ToText(object)};
}

HttpBody UrlEncoded(const Fields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return {"application/x-www-form-urlencoded", pairs.join('&')};
}

}  // namespace

HttpBody Encode(const Fields& fields, Encoding encoding) {
    switch (encoding) {
        case Encoding::Multipart:
            return Multipart(fields);
        case Encoding::JsonObject:
            return JsonObject(fields);
        case Encoding::UrlEncoded:
            return UrlEncoded(fields);
    }
    Q_UNREACHABLE();
}
