#pragma once

#include <vector>

#include "core/windows/popups.h"
#include "engine/row_model.h"
#include "live/common/live_records.h"

struct WinRow {
    QString code;
};
BOOST_DESCRIBE_STRUCT(WinRow, (), (code))

// The results of the last rounds, in the server's order.
class WinsStrip : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(WinRow, wins)

public:
    // A result that is none of `codes` leaves its cell as it was; without any codes, only an empty one does.
    WinsStrip(int cells, std::vector<QString> codes) : cells_(cells), codes_(std::move(codes)) {}

    void ShowLast10Win(const std::vector<GameData>& rounds, QString GameData::* result = &GameData::winning);

private:
    int cells_;
    std::vector<QString> codes_;
};

struct ShareRow {
    QString code;
    int count = 0;
    double percent = 0;
    QString label;
};
BOOST_DESCRIBE_STRUCT(ShareRow, (), (code, count, percent, label))

// The history panel: the last rounds, and how often each side won them.
class WinsHistory : public PopUpUtil {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(WinsStrip, strip, kCells, {})
    ROWS(ShareRow, shares)

public:
    static constexpr int kCells = 20;

    // The last side's share is what the others leave. Without sides, the panel shows the rounds alone.
    WinsHistory(Clock& clock, std::vector<QString> sides)
        : PopUpUtil(clock), strip(kCells, sides), sides_(std::move(sides)) {}

    void Open(const std::vector<GameData>& rounds);

private:
    std::vector<QString> sides_;
};
