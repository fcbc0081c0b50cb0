/*
 * Checks how ReadRecord and WriteRecord move JSON in and out of small described structs. Read
 * turns a literal into a Sample, and the tests then look at its members or expect Failure. Between
 * them they fix which loosely typed values are converted, which refuse the whole record, and how a
 * record is written back.
 */
#include "engine/json.h"

#include "support/world.h"

namespace {

struct Item {
    QString name;
};
BOOST_DESCRIBE_STRUCT(Item, (), (name))

struct Sample {
    QString text;
    int code = 0;
    double amount = 0;
    std::vector<Item> items;
    std::optional<Item> extra;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (text, code, amount, items, extra))

struct Rows {
    LenientList<Item> rows;
};
BOOST_DESCRIBE_STRUCT(Rows, (), (rows))

Sample Read(const char* json) {
    return ReadRecord<Sample>(QByteArray(json));
}

TEST(Records, TakeLooselyTypedValues) {
    // A name in the exact case wins over one that matches only when case is ignored. Numbers
    // become plain decimal text, so 1e-7 reads as 0.0000001.
    const std::pair<const char*, const char*> texts[] = {
        {R"({"text": 125.5})", "125.5"},
        {R"({"text": 1234567.89})", "1234567.89"},
        {R"({"text": 1e-7})", "0.0000001"},
        {R"({"text": true})", "true"},
        {R"({"text": null, "unknown": [{}]})", ""},
        {R"({"Text": "other case"})", "other case"},
        {R"({"text": "exact", "TEXT": "other case"})", "exact"},
    };
    for (const auto& [json, text] : texts) EXPECT_EQ(Read(json).text, text) << json;

    const Sample sample =
        Read(R"({"code": "200", "amount": "12.5", "items": [{"name": 1}, null], "extra": null})");
    EXPECT_EQ(sample.code, 200);
    EXPECT_EQ(sample.amount, 12.5);
    ASSERT_EQ(sample.items.size(), 2u);
    EXPECT_EQ(sample.items[0].name, "1");
    EXPECT_FALSE(sample.extra);
}

TEST(Records, RefuseWhatDoesNotFit) {
    // A null is refused for a number, though it reads as an empty text above. 1.5 is not whole and
    // 3e9 does not fit into an int.
    for (const char* json : {"", "<html>", "null", "[]", R"({"code": null})", R"({"code": "many"})",
                             R"({"code": 1.5})", R"({"code": 3e9})", R"({"amount": "nan"})",
                             R"({"items": {}})", R"({"text": []})", R"({"extra": 1})"}) {
        EXPECT_THROW(Read(json), Failure) << json;
    }
    // Nesting this deep has to end in Failure, not in an exhausted stack.
    EXPECT_THROW(ParseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')), Failure);
}

TEST(Records, LeaveOutTheItemsOfALenientListThatDoNotFit) {
    QStringList names;
    for (const Item& item :
         ReadRecord<Rows>(QByteArray(R"({"rows": [{"name": 1}, {"name": []}, 5, null, {"name": "b"}]})"))
             .rows)
        names << item.name;
    // The empty name comes from null, which reads as a default Item. The item whose name is an
    // array and the bare 5 are dropped.
    EXPECT_EQ(names, (QStringList{"1", "", "b"}));
    EXPECT_THROW(ReadRecord<Rows>(QByteArray(R"({"rows": {}})")), Failure) << "the list itself must be one";
}

TEST(Records, AreWrittenInOrderWithUnsetTextsAsNull) {
    // The unset text is a null QString and is written as null, while the name was given as "" and
    // stays an empty string.
    EXPECT_EQ(ToText(WriteRecord(Sample{.code = 1, .amount = 0.5, .items = {{""}}})).toStdString(),
              R"({"text":null,"code":1,"amount":0.5,"items":[{"name":""}],"extra":null})");
}

}  // namespace
