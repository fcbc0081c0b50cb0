#pragma once

#include <QColor>
#include <QStringList>

#include "engine/log.h"
#include "engine/row_model.h"
#include "engine/task.h"

struct RecordRow {
    QStringList cells;
    QColor tint;  // Of the one column that the view colours.
};
BOOST_DESCRIBE_STRUCT(RecordRow, (), (cells, tint))

using RecordRows = std::vector<RecordRow>;

namespace row_tint {

inline constexpr QColor kWaiting{0xF3, 0xCF, 0x7A};
inline constexpr QColor kGood{0x5F, 0xE3, 0xAE};
inline constexpr QColor kBad{0xFF, 0x9A, 0xA6};

}  // namespace row_tint

// One row for each of a reply's entries: `row(entry, number)`, numbered from 1.
template <class Entry>
RecordRows NumberedRows(const std::vector<Entry>& entries, auto row) {
    RecordRows rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries) rows.push_back(row(entry, QString::number(rows.size() + 1)));
    return rows;
}

// A list of the server's, as RecordList.qml shows it. Its rows are always those of one reply.
class RecordTable : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(RecordRow, rows)
    PROPERTY(bool, loading)

public:
    // Takes over from a fetch that is still on its way. One that fails is logged and leaves the rows.
    void Load(Task<RecordRows> fetch, const char* failurePrefix = "Error: ") {
        fetch_.Restart(Fill(std::move(fetch), failurePrefix));
    }

    void Clear() {
        fetch_.Stop();
        loading = false;
        rows.Clear();
    }

private:
    Routine Fill(Task<RecordRows> fetch, const char* failurePrefix) {
        loading = true;
        try {
            rows.Assign(co_await fetch);
        } catch (const Failure& failure) {
            LogError(QString(failurePrefix) + failure.what());
        }
        loading = false;
    }

    RoutineGroup fetch_;
};
