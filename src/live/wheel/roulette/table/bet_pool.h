#pragma once

#include <QStringList>
#include <array>

#include "engine/actor.h"
#include "engine/row_model.h"
#include "live/wheel/roulette/bet_spaces.h"

namespace roulette {

inline constexpr std::array CHIP_VALUES{1, 5, 10, 50, 100, 500};

// One chip stands for all that lies on a space.
struct ChipStack {
    QString name;
    QPointF place;
    int face = 0;
    double total = 0;
};
BOOST_DESCRIBE_STRUCT(ChipStack, (), (name, place, face, total))

}  // namespace roulette

// The chips on the 3D table's cloth. Each stake has a number, so that its reply finds it however late that
// is.
class BetPool : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(roulette::ChipStack, stacks)
    ROWS(roulette::ChipStack, winners)
    PROPERTY(double, collected)  // The winners' way to the player, from 0 to 1.
    PROPERTY(double, totalBet)
    PROPERTY(QStringList, covered)  // The names of the spaces that carry a stack.

public:
    using Actor::Actor;

    // A tapped chip, which lies there before the server has answered. Yields the stake's number.
    int ApplyBet(const roulette::BetSpace& space, int value);
    void ApplyPreviousBet(const roulette::BetSpace& space, int value);
    void Keep(int stake);
    void Remove(int stake);

    int LastStake() const { return issued_; }
    // Takes off the stakes up to that one. Those still unanswered stay: the server may take them after the
    // cancel.
    void Cancel(int lastStake);
    void Clear();

    double TotalOn(const roulette::BetSpace& space) const;
    double KeptTotal() const;
    // Clears the cloth, sends the winning stacks to the player and yields what they come to.
    double ResolveBets(int pocket);

private:
    struct Stake {
        int number;
        const roulette::BetSpace* space;
        int value;
        int face;
        bool awaited;
    };

    void RemoveIf(const std::function<bool(const Stake&)>& gone);
    double Sum(const std::function<bool(const Stake&)>& counts) const;
    void Restack();
    Routine Collect();

    std::vector<Stake> stakes_;
    int issued_ = 0;
    RoutineGroup collecting_;
};
