#pragma once

#include <functional>

namespace Engine {

/// Where the continuation of an awaiting coroutine runs: a thread's context posts work back to it.
class SynchronizationContext {
public:
    virtual ~SynchronizationContext() = default;
    /// Queues the work to run on the context's thread; never runs it inline.
    virtual void Post(std::function<void()> work) = 0;

    /// The calling thread's context, or null.
    static SynchronizationContext* Current();
    static void SetCurrent(SynchronizationContext* context);
};

}  // namespace Engine
