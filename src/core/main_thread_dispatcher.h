#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

// Runs actions on the main thread, in the order queued. Platform callbacks may come from any thread.
class MainThreadDispatcher : public QObject {
public:
    void Enqueue(std::function<void()> action);

private:
    void ScheduleDrain();
    void Drain();
    std::function<void()> TakeNext();

    std::mutex lock_;
    std::deque<std::function<void()>> executionQueue_;
};
