#include "engine/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Copying and printing a tree recurse, so a hostile text must not choose the depth.
constexpr int kDeepestNesting = 64;

bool NestsTooDeep(const QByteArray& text) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The value itself stays out of the message: it may be a secret.
[[noreturn]] void Refuse(const Json& json, const char* wanted) {
    throw Failure(QString("Cannot read a JSON %1 as %2").arg(json.type_name(), wanted));
}

}  // namespace

Json ParseJson(const QByteArray& text) {
    if (NestsTooDeep(text)) throw Failure("The JSON text nests too deeply");
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw Failure("The text is not JSON");
    return json;
}

QByteArray ToText(const Json& json) {
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString ShortestDecimal(double number) {
    std::array<char, 400> digits{};  // Room for the longest double written out in full.
    const auto written = std::to_chars(digits.begin(), digits.end(), number + 0.0, std::chars_format::fixed);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

void JsonValue::Read(const Json& json, QString& text) {
    if (json.is_string()) {
        text = QString::fromStdString(json.get_ref<const std::string&>());
    } else if (json.is_number_float()) {
        text = ShortestDecimal(json.get<double>());
    } else if (json.is_number() || json.is_boolean()) {
        text = QString::fromStdString(json.dump());
    } else if (!json.is_null()) {
        Refuse(json, "a text");
    }
}

void JsonValue::Read(const Json& json, bool& flag) {
    if (json.is_boolean()) {
        flag = json.get<bool>();
    } else if (json == "true" || json == "false") {
        flag = json == "true";
    } else {
        double number = 0;
        Read(json, number);
        flag = number != 0;
    }
}

void JsonValue::Read(const Json& json, double& number) {
    bool readable = json.is_number();
    if (readable) {
        number = json.get<double>();
    } else if (json.is_string()) {
        number = QString::fromStdString(json.get_ref<const std::string&>()).toDouble(&readable);
    }
    if (!readable || !std::isfinite(number)) Refuse(json, "a number");
}

void JsonValue::Read(const Json& json, std::int64_t& number) {
    constexpr double kLargestExact = 1LL << 53;
    double value = 0;
    Read(json, value);
    if (value != std::trunc(value) || std::abs(value) > kLargestExact) Refuse(json, "a whole number");
    number = static_cast<std::int64_t>(value);
}

void JsonValue::Read(const Json& json, int& number) {
    std::int64_t value = 0;
    Read(json, value);
    if (!std::in_range<int>(value)) Refuse(json, "a 32-bit number");
    number = static_cast<int>(value);
}

void JsonValue::Read(const Json& json, Json& tree) {
    tree = json;
}

Json JsonValue::Write(const QString& text) {
    return text.isNull() ? Json() : Json(text.toStdString());
}

const Json* JsonValue::Member(const Json& object, std::string_view name) {
    if (object.is_null()) return nullptr;
    if (!object.is_object()) Refuse(object, "a record");

    const Json* otherCase = nullptr;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key.size() != name.size()) continue;
        if (key == name) return &value;
        if (qstrnicmp(key.data(), name.data(), name.size()) == 0) otherCase = &value;
    }
    return otherCase;
}

const Json::array_t& JsonValue::Items(const Json& list) {
    static const Json::array_t none;
    if (list.is_null()) return none;
    if (!list.is_array()) Refuse(list, "a list");
    return list.get_ref<const Json::array_t&>();
}

Json JsonValue::Object(const QByteArray& text) {
    Json json = ParseJson(text);
    if (!json.is_object()) Refuse(json, "a record");
    return json;
}
