/*
 * Queues actions under a lock and runs them from the event loop of this object's thread. Each
 * Enqueue posts a drain, and one drain empties the queue, so later ones may find nothing.
 */
#include "core/main_thread_dispatcher.h"

#include "engine/task.h"

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    {
        const std::scoped_lock guard(lock_);
        executionQueue_.push_back(std::move(action));
    }
    ScheduleDrain();
}

void MainThreadDispatcher::ScheduleDrain() {
    QMetaObject::invokeMethod(this, &MainThreadDispatcher::Drain, Qt::QueuedConnection);
}

void MainThreadDispatcher::Drain() {
    try {
        while (const auto action = TakeNext()) action();
    } catch (const std::exception& failure) {
        LogFailure(failure);
        // The failed action has already left the queue; a new drain runs those behind it.
        ScheduleDrain();
    }
}

std::function<void()> MainThreadDispatcher::TakeNext() {
    const std::scoped_lock guard(lock_);
    if (executionQueue_.empty()) return {};
    auto action = std::move(executionQueue_.front());
    executionQueue_.pop_front();
    return action;
}
