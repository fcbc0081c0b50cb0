/*
 * Keeps the player's stakes in the order they were laid and derives the visible stacks, covered
 * names and total from them. Whatever adds or removes stakes must end in Restack, or the view goes
 * stale. A stake from ApplyBet is awaited until Keep confirms it or Remove takes it away, both by
 * the number that ApplyBet returned.
 */
#include "live/wheel/roulette/table/bet_pool.h"

using namespace roulette;

namespace {

int FaceOf(double value) {
    return std::ranges::count(CHIP_VALUES, value) > 0 ? static_cast<int>(value) : CHIP_VALUES.front();
}

}  // namespace

int BetPool::ApplyBet(const BetSpace& space, int value) {
    // Numbers only rise, which lets Cancel treat one as a cut-off.
    stakes_.push_back({++issued_, &space, value, FaceOf(value), true});
    Restack();
    return issued_;
}

void BetPool::ApplyPreviousBet(const BetSpace& space, int value) {
    stakes_.push_back({++issued_, &space, value, CHIP_VALUES.front(), false});
    Restack();
}

void BetPool::Keep(int stake) {
    const auto found = std::ranges::find(stakes_, stake, &Stake::number);
    // A stake that has gone meanwhile is ignored. No restack is needed, as the stacks do not show
    // awaited.
    if (found != stakes_.end()) found->awaited = false;
}

void BetPool::Remove(int stake) {
    RemoveIf([&](const Stake& each) { return each.number == stake; });
}

void BetPool::Cancel(int lastStake) {
    // With lastStake 4 and stake 3 still awaited, 1, 2 and 4 go while 3 and 5 stay.
    RemoveIf([&](const Stake& each) { return each.number <= lastStake && !each.awaited; });
}

void BetPool::Clear() {
    stakes_.clear();
    Restack();
}

double BetPool::TotalOn(const BetSpace& space) const {
    // Spaces are compared by address, so callers must pass the entries of BetSpaces, not copies.
    return Sum([&](const Stake& each) { return each.space == &space; });
}

double BetPool::KeptTotal() const {
    return Sum([](const Stake& each) { return !each.awaited; });
}

double BetPool::ResolveBets(int pocket) {
    std::vector<ChipStack> won;
    double totalWin = 0;
    for (ChipStack stack : stacks()) {
        const BetSpace& space = *SpaceNamed(stack.name);
        if (!space.Covers(pocket)) continue;
        // Pays divides whole numbers: 10 on a split returns 10 * (37 / 2) = 180.
        stack.total *= space.Pays();
        stack.face = FaceOf(stack.total);
        totalWin += stack.total;
        won.push_back(std::move(stack));
    }
    // This empties the stacks, so it has to follow the loop over them.
    Clear();
    winners.Assign(std::move(won));
    collecting_.Restart(Collect());
    return totalWin;
}

Routine BetPool::Collect() {
    collected = 0;
    co_await Wait(1.5s);
    co_await Tween(collected, 1, 1s, Ease::InSine);
    winners.Clear();
}

void BetPool::RemoveIf(const std::function<bool(const Stake&)>& gone) {
    std::erase_if(stakes_, gone);
    Restack();
}

double BetPool::Sum(const std::function<bool(const Stake&)>& counts) const {
    double sum = 0;
    for (const Stake& stake : stakes_) sum += counts(stake) ? stake.value : 0;
    return sum;
}

// A stack has the face of its first stake.
void BetPool::Restack() {
    std::vector<ChipStack> rows;
    QStringList names;
    for (const Stake& stake : stakes_) {
        const BetSpace& space = *stake.space;
        // The first stake on a space makes its row, and TotalOn already includes the later ones:
        // 10 and then 50 give one stack of 60.
        if (names.contains(space.name)) continue;
        names << space.name;
        rows.push_back({space.name, space.ChipPlace(), stake.face, TotalOn(space)});
    }
    stacks.Assign(std::move(rows));
    covered = names;
    totalBet = Sum([](const Stake&) { return true; });
}
