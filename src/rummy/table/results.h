#pragma once

#include "core/record_table.h"
#include "rummy/table/rummy_records.h"
#include "rummy/table/variants.h"

// What a finished game comes to, read from its status.
namespace rummy {

struct ResultRow {
    QString name;
    QString result;
    bool won = false;
    QString score;
    QString win;
    QString total;
    QStringList faces;  // A lower-case code, "" for a back or "Empty" for the gap between two groups.
    QVariantList wilds;
};
BOOST_DESCRIBE_STRUCT(ResultRow, (), (name, result, won, score, win, total, faces, wilds))

struct Results {
    std::vector<ResultRow> rows;
    QString closing;  // Set if no game follows.
};

Results ResultsOf(const RummyGameData& status, Game game, const QString& me);

struct PointsTable {
    QStringList players;
    RecordRows rounds;  // None before a round has been played.
};

PointsTable PointsTableOf(const RummyGameData& status, Game game);

}  // namespace rummy
