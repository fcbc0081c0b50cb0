/*
 * Runs coroutines and decides when their frames may be destroyed. A RunningRoutine owns the root
 * and, through it, the chain of tasks being awaited; Resume is the way back into any of them. A
 * Resumer holds only a weak reference, so a callback that comes after the routine has stopped does
 * nothing.
 */
#include "engine/task.h"

#include <algorithm>

#include "engine/log.h"

namespace detail {

class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
public:
    // A task that is awaited copies this pointer from its caller, so a Resumer made at any depth
    // finds the routine.
    explicit RunningRoutine(Routine root) : root_(std::move(root)) { root_->frame_.promise().routine = this; }

    void Begin() { Resume(root_->frame_); }

    void Resume(std::coroutine_handle<> frame) {
        if (!Alive()) return;
        // Tells Stop that a frame is on the stack and must not be destroyed yet. Stop then only
        // sets `stopped_`, and the frames go at the end of this method, once control is back.
        executing_ = true;
        frame.resume();
        executing_ = false;
        if (root_->frame_.done()) {
            try {
                // Rethrows the exception that the root's promise has stored, if there is one.
                root_->await_resume();
            } catch (const std::exception& failure) {
                LogFailure(failure);
            }
            stopped_ = true;
        }
        if (stopped_) root_.reset();
    }

    void Stop() {
        if (std::exchange(stopped_, true)) return;
        if (!executing_) root_.reset();
    }

    bool Alive() const { return !stopped_; }

private:
    std::optional<Routine> root_;
    bool executing_ = false;
    bool stopped_ = false;
};

}  // namespace detail

Resumer::Resumer(detail::RunningRoutine& routine, std::coroutine_handle<> frame)
    : routine_(routine.weak_from_this()), frame_(frame) {}

void Resumer::operator()() const {
    // The lock also keeps the routine alive until Resume returns, even if its group lets go of it
    // meanwhile.
    if (const auto routine = routine_.lock()) routine->Resume(frame_);
}

void RoutineGroup::Start(Routine routine) {
    std::erase_if(routines_, [](const auto& other) { return !other->Alive(); });
    const auto running = std::make_shared<detail::RunningRoutine>(std::move(routine));
    routines_.push_back(running);
    running->Begin();
}

void RoutineGroup::Restart(Routine routine) {
    Stop();
    Start(std::move(routine));
}

void RoutineGroup::Stop() {
    for (const auto& routine : std::exchange(routines_, {})) routine->Stop();
}

bool RoutineGroup::Running() const {
    return std::ranges::any_of(routines_, &detail::RunningRoutine::Alive);
}

namespace {

Routine CountDown(Routine routine, std::size_t& left, std::function<void(bool)> allEnded) {
    co_await Try(std::move(routine));
    if (--left == 0) allEnded(true);
}

}  // namespace

Routine All(std::vector<Routine> routines) {
    std::size_t left = routines.size();
    if (left == 0) co_return;

    Future<bool> ended;
    // Declared after `left`, so that it is destroyed first: the count-downs hold a reference to
    // `left`. If none of them has to wait, they all end inside Start, and `ended` has its value
    // before it is awaited.
    RoutineGroup group;
    for (Routine& routine : routines) group.Start(CountDown(std::move(routine), left, ended.Resolver()));
    co_await ended;
}

void LogFailure(const std::exception& failure) {
    LogError(QString::fromUtf8(failure.what()));
}

Task<bool> Try(Routine routine) {
    try {
        co_await routine;
        co_return true;
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
    co_return false;
}
