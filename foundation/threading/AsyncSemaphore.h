#pragma once

#include <deque>
#include <mutex>

#include "engine/core/Task.h"

namespace Quorvane::Threading {

/// A counting semaphore whose wait is a task, so coroutines queue without blocking a thread.
/// Waiters are admitted in the order they asked.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int initialCount = 1, int maxCount = 1)
        : count(initialCount), maxCount(maxCount) {}

    /// Completes (at once when a permit is free) once the caller holds a permit.
    Engine::Task<> WaitAsync() {
        std::unique_lock lock(mutex);
        if (count > 0) {
            --count;
            return Engine::Task<>::CompletedTask();
        }
        waiters.emplace_back();
        return waiters.back().GetTask();
    }

    /// Hands the permit to the next waiter, or frees it; a release beyond the maximum is an error.
    void Release() {
        Engine::TaskCompletionSource<> next;
        {
            std::lock_guard lock(mutex);
            if (waiters.empty()) {
                if (count >= maxCount)
                    throw Engine::InvalidOperationException("The semaphore was released too often.");
                ++count;
                return;
            }
            next = std::move(waiters.front());
            waiters.pop_front();
        }
        next.TrySetResult();
    }

    int CurrentCount() const {
        std::lock_guard lock(mutex);
        return count;
    }

private:
    mutable std::mutex mutex;
    int count;
    int maxCount;
    std::deque<Engine::TaskCompletionSource<>> waiters;
};

}  // namespace Quorvane::Threading
