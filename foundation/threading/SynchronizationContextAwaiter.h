#pragma once

#include <coroutine>
#include <memory>

#include "engine/core/SynchronizationContext.h"
#include "engine/core/Task.h"

namespace Quorvane::Threading {

/// Awaiting it moves the rest of a coroutine onto the context's thread; on that thread already, the
/// coroutine goes on inline.
class SynchronizationContextAwaiter {
public:
    explicit SynchronizationContextAwaiter(Engine::SynchronizationContext* context) : context(context) {}
    bool await_ready() const {
        return context == nullptr || context == Engine::SynchronizationContext::Current();
    }
    void await_suspend(std::coroutine_handle<> h) const {
        auto resume = std::make_shared<Engine::detail::ResumeOnce>(h);
        context->Post([resume] { resume->Resume(); });
    }
    void await_resume() const {}

private:
    Engine::SynchronizationContext* context;
};

struct SynchronizationContextAwaiterExtensions {
    static SynchronizationContextAwaiter GetAwaiter(Engine::SynchronizationContext* context) {
        return SynchronizationContextAwaiter(context);
    }
};

}  // namespace Quorvane::Threading
