#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/task.h"

// Records are plain structs whose fields carry the names of the JSON members, listed once more in
// BOOST_DESCRIBE_STRUCT. A field is a QString, bool, int, std::int64_t, double, Json, another record, or a
// std::vector, LenientList or std::optional of one of these.

using Json = nlohmann::ordered_json;

// A list of the server's whose items count one by one: an item that cannot be read is left out, with a log
// line, and the others still stand.
template <class T>
struct LenientList : std::vector<T> {};

// Throws Failure for anything but one JSON value.
Json ParseJson(const QByteArray& text);
QByteArray ToText(const Json& json);

// A number in its shortest decimal form, never with an exponent: 50, 12.5.
QString ShortestDecimal(double number);

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// Calls `visit(name, field)` for each field, in declaration order.
template <class T>
void ForEachField(T& record, auto visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

// Reads and writes single values. The server is loose with types, so numbers and texts stand in for each
// other; what cannot be converted throws Failure.
struct JsonValue {
    static void Read(const Json& json, QString& text);
    static void Read(const Json& json, bool& flag);
    static void Read(const Json& json, int& number);
    static void Read(const Json& json, std::int64_t& number);
    static void Read(const Json& json, double& number);
    static void Read(const Json& json, Json& tree);

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (!json.is_null()) Read(json, value.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        for (const Json& item : Items(json)) Read(item, list.emplace_back());
    }

    template <class T>
    static void Read(const Json& json, LenientList<T>& list) {
        list.clear();
        for (const Json& item : Items(json)) {
            try {
                Read(item, list.emplace_back());
            } catch (const Failure& failure) {
                list.pop_back();
                LogWarning(QString("Left out an item of a list: ") + failure.what());
            }
        }
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        ForEachField(record, [&](const char* name, auto& field) {
            if (const Json* member = Member(json, name)) Read(*member, field);
        });
    }

    // A text that was never set is written as null.
    static Json Write(const QString& text);
    static Json Write(const Json& tree) { return tree; }

    template <class T>
        requires std::is_arithmetic_v<T>
    static Json Write(T number) {
        return number;
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& item : list) json.push_back(Write(item));
        return json;
    }

    template <Record T>
    static Json Write(const T& record) {
        Json json = Json::object();
        ForEachField(record, [&](const char* name, const auto& field) { json[name] = Write(field); });
        return json;
    }

    // The member of that name, or else one that differs only in letter case.
    static const Json* Member(const Json& object, std::string_view name);
    static const Json::array_t& Items(const Json& list);
    static Json Object(const QByteArray& text);
};

// Members without a field are skipped; fields without a member keep their initial value.
template <Record T>
T ReadRecord(const QByteArray& text) {
    T record{};
    JsonValue::Read(JsonValue::Object(text), record);
    return record;
}

template <Record T>
T ReadRecord(const QString& text) {
    return ReadRecord<T>(text.toUtf8());
}

template <Record T>
Json WriteRecord(const T& record) {
    return JsonValue::Write(record);
}
