#include <cstdlib>

#include "core/money.h"
#include "engine/json.h"

namespace {

struct Row {
    QString id;
    std::int64_t count = 0;
    bool flag = false;
};
BOOST_DESCRIBE_STRUCT(Row, (), (id, count, flag))

struct Reply {
    QString wallet;
    int code = 0;
    double amount = 0;
    std::vector<Row> rows;
    std::optional<Row> extra;
    Json tree;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (wallet, code, amount, rows, extra, tree))

}  // namespace

// Any text is read or refused, and a wallet that reads as money reads the same from its own formatting.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        const auto reply = ReadRecord<Reply>(QByteArray(data, qsizetype(size)));
        ToText(WriteRecord(reply));
        const auto money = Money::Parse(reply.wallet);
        if (money && Money::Parse(money->ToText()).value_or(*money) != money) std::abort();
    } catch (const Failure&) {
        return 0;
    }
    return 0;
}
