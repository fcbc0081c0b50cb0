#include "engine/clock.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

// Some delays are figures from the server; this keeps any of them inside the range of Time.
constexpr Seconds kLongestDelay = 24h * 365;

}  // namespace

Clock::Time Clock::Now() const {
    return running_ ? now_ : std::max(now_, Reading());
}

Clock::Ticket Clock::After(Seconds delay, Action action) {
    // A loop of empty waits must not spin within one step.
    if (!(delay.count() >= Seconds(1us).count())) return AtNextFrame(std::move(action));

    const Ticket ticket{Now() + std::chrono::round<Time>(std::min(delay, kLongestDelay)), ++issued_};
    timed_.emplace(std::pair(*ticket.due, ticket.number), std::move(action));
    if (!running_) ScheduleChanged();
    return ticket;
}

Clock::Ticket Clock::AtNextFrame(Action action) {
    const Ticket ticket{std::nullopt, ++issued_};
    frame_.emplace(ticket.number, std::move(action));
    if (!running_) ScheduleChanged();
    return ticket;
}

void Clock::Cancel(const Ticket& ticket) {
    if (ticket.due) {
        timed_.erase({*ticket.due, ticket.number});
    } else {
        frame_.erase(ticket.number);
    }
}

void Clock::Advance(Seconds step) {
    RunDueUntil(now_ + std::chrono::round<Time>(step));
    RunFrame();
}

void Clock::RunDueUntil(Time time) {
    const QScopedValueRollback running(running_, true);
    while (!timed_.empty() && timed_.begin()->first.first <= time) {
        const auto due = timed_.extract(timed_.begin());
        now_ = std::max(now_, due.key().first);
        due.mapped()();
    }
    now_ = std::max(now_, time);
}

void Clock::RunFrame() {
    const QScopedValueRollback running(running_, true);
    const std::uint64_t lastOfThisFrame = issued_;
    while (!frame_.empty() && frame_.begin()->first <= lastOfThisFrame) {
        frame_.extract(frame_.begin()).mapped()();
    }
}

std::optional<Clock::Time> Clock::NextDue() const {
    if (timed_.empty()) return std::nullopt;
    return timed_.begin()->first.first;
}
