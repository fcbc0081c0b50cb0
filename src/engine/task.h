#pragma once

#include <QString>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// What a routine throws to give up. Uncaught, it ends that routine with a log line.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

namespace detail {

class RunningRoutine;

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void RethrowFailure() const {
        if (failure) std::rethrow_exception(failure);
    }

    RunningRoutine* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Result : PromiseBase {
    void return_value(T result) { value = std::move(result); }
    T Take() {
        RethrowFailure();
        return std::move(*value);
    }
    std::optional<T> value;
};

template <>
struct Result<void> : PromiseBase {
    void return_void() const {}
    void Take() const { RethrowFailure(); }
};

}  // namespace detail

// A coroutine that does nothing until it is awaited or started. Whoever awaits it owns it, so that ending a
// routine ends all that it was waiting for.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        frame_.promise().routine = caller.promise().routine;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() { return frame_.promise().Take(); }

private:
    friend detail::RunningRoutine;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<>;

// Continues a suspended coroutine, unless its routine has been stopped since.
class Resumer {
public:
    template <class Promise>
    explicit Resumer(std::coroutine_handle<Promise> frame) : Resumer(*frame.promise().routine, frame) {}
    void operator()() const;

private:
    Resumer(detail::RunningRoutine& routine, std::coroutine_handle<> frame);

    std::weak_ptr<detail::RunningRoutine> routine_;
    std::coroutine_handle<> frame_;
};

// Owns running routines; they end with it.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { Stop(); }

    // Runs the routine up to its first wait.
    void Start(Routine routine);
    // For "the newest wins": an older request's reply or an older animation never gets to act.
    void Restart(Routine routine);
    // Safe from inside one of the routines: that one ends at its next wait.
    void Stop();
    bool Running() const;

private:
    std::vector<std::shared_ptr<detail::RunningRoutine>> routines_;
};

// Turns a callback into something to await. Calls after the first, or after the routine ended, do nothing.
template <class T>
class Future {
public:
    std::function<void(T)> Resolver() const {
        return [weak = std::weak_ptr(state_)](T result) {
            const auto state = weak.lock();
            if (!state || state->value) return;
            state->value.emplace(std::move(result));
            if (state->resume) (*state->resume)();
        };
    }

    bool await_ready() const noexcept { return state_->value.has_value(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        state_->resume.emplace(frame);
    }
    T await_resume() { return std::move(*state_->value); }

private:
    struct State {
        std::optional<T> value;
        std::optional<Resumer> resume;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Runs the routines side by side and ends when all have. One that fails is logged and counts as ended.
Routine All(std::vector<Routine> routines);

template <std::same_as<Routine>... Routines>
Routine All(Routines... routines) {
    std::vector<Routine> list;
    (list.push_back(std::move(routines)), ...);
    return All(std::move(list));
}

void LogFailure(const std::exception& failure);

// For a caller that goes on after a failure: logs it and yields nothing.
template <class T>
Task<std::optional<T>> Try(Task<T> task) {
    try {
        co_return co_await task;
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
    co_return std::nullopt;
}

// As above; yields whether the routine ran to its end.
Task<bool> Try(Routine routine);
