#pragma once

#include <QStringList>
#include <deque>

#include "engine/actor.h"
#include "live/common/live_game.h"

// One place to bet on.
class BetArea : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, index)
    PROPERTY(QString, code)
    PROPERTY(double, total)  // The crowd's coins and the player's stakes together, in rupees.
    PROPERTY(double, own)
    PROPERTY(bool, lit)

public:
    using Actor::Actor;

    // Lights the area for `phase` and darkens it for as long, `times` times over.
    Routine Blink(int times, Seconds phase, Seconds delay = 0s);
};

// The areas of a table, with what lies on them this round.
class BetBoard : public QObject {
    Q_OBJECT
    QML_CONTROLLER

public:
    BetBoard(Clock& clock, const LiveGame& game);

    Q_INVOKABLE BetArea* area(int index) { return &(*this)[index]; }
    BetArea& operator[](int index) { return areas_.at(index); }
    int Size() const { return static_cast<int>(areas_.size()); }
    // Null for a code that is none of this table's.
    BetArea* Find(const QString& code);

    // Codes that are none of this table's are left out, and one that comes twice blinks as one.
    void Blink(const QStringList& codes, int times, Seconds phase);

    // A negative amount takes a stake back.
    void AddStake(int index, int amount);
    void ClearOwn();
    void ResetAmounts();

private:
    std::deque<BetArea> areas_;
};
