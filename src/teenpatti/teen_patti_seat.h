#pragma once

#include "cardroom/table_seat.h"
#include "core/card_code.h"

// A seat with its three cards and its badges.
class TeenPattiSeat : public TableSeat {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, dealt)                   // How many of its cards have been dealt.
    PROPERTY(QStringList, faces, Backs())  // Empty for a card that lies face down.
    PROPERTY(bool, seen)
    PROPERTY(QString, play, Play(false))  // The name of its stake, which follows `seen`.
    PROPERTY(bool, winner)
    PROPERTY(bool, settled)  // The game is over.
    PROPERTY(QString, badge, Badge())
    PROPERTY(QString, move)    // The latest action, for a moment,
    PROPERTY(bool, moveToPot)  // and then on its way into the pot.

public:
    static constexpr int kCards = 3;

    explicit TeenPattiSeat(Services& services) : TableSeat(services) {
        connect(this, &TeenPattiSeat::seenChanged, this, [this] { play = Play(seen()); });
        const auto showBadge = [this] { badge = Badge(); };
        for (const auto changed :
             {&TeenPattiSeat::winnerChanged, &TeenPattiSeat::seenChanged, &TeenPattiSeat::settledChanged}) {
            connect(this, changed, this, showBadge);
        }
        connect(this, &TableSeat::packedChanged, this, showBadge);
    }

    void ShowFaces(const QStringList& codes) {
        QStringList shown;
        for (const QString& code : codes) shown << CardFace(code);
        faces = shown;
    }

    // The last card first, and then the other two.
    Routine Reveal(QStringList codes, Seconds pause) {
        for (const int slot : {2, 0, 1}) {
            QStringList shown = faces();
            shown[slot] = CardFace(codes.value(slot));
            faces = shown;
            co_await Wait(pause);
        }
    }

    void showmoveanim(const QString& text) {
        StopAllRoutines();
        move = text;
        moveToPot = false;
        After(1s, [this] { moveToPot = true; });
        After(2s, [this] {
            move = "";
            moveToPot = false;
        });
    }

    void ClearGame() {
        StopChaal();
        dealt = 0;
        faces = Backs();
        seen = false;
        winner = false;
        packed = false;
    }

private:
    static QString Play(bool seen) { return seen ? "Chaal" : "Blind"; }
    // How the seat plays, until the game is over; its end leaves only the winner and the packed marked.
    QString Badge() const {
        if (winner()) return "Winner";
        if (packed()) return "Packed";
        if (settled()) return "";
        return seen() ? "Seen" : "Blind";
    }
    static QStringList Backs() { return QStringList(kCards, QString()); }
};
