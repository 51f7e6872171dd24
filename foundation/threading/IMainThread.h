#pragma once

#include <functional>

#include "engine/core/SynchronizationContext.h"
#include "engine/core/Task.h"

namespace Quorvane::Threading {

/// Marshals work to the main thread; the injectable form of MainThread.
class IMainThread {
public:
    virtual ~IMainThread() = default;
    /// The main thread's synchronisation context.
    virtual Engine::SynchronizationContext* Context() const = 0;
    /// True when the calling thread is the main thread.
    virtual bool IsOnMainThread() const = 0;
    /// Creates the dispatcher if needed.
    virtual void Initialize(bool keepAlive) = 0;
    /// Runs the action on the main thread: at once when called there, else during the next frame.
    virtual void Schedule(std::function<void()> action) = 0;
    /// Runs the action on the main thread; the task completes (or faults) when it has run.
    virtual Engine::Task<> ScheduleTask(std::function<void()> action) = 0;
    /// Destroys the dispatcher.
    virtual void Destroy() = 0;
};

}  // namespace Quorvane::Threading
