#pragma once

#include <chrono>
#include <functional>
#include <type_traits>

#include "engine/core/Task.h"

namespace Quorvane::Threading {

/// Runs work on worker threads.
class ITaskRunner {
public:
    virtual ~ITaskRunner() = default;
    /// Queues a job on a worker thread; it runs once, on some worker.
    virtual void Post(std::function<void()> job) = 0;
    /// A task that completes after the delay.
    virtual Engine::Task<> Delay(std::chrono::milliseconds delay) = 0;

    /// Starts the function on a worker; the returned task completes with the function's result, or
    /// with the function's own task when it returns one.
    template <class F>
    auto Run(F&& function);
};

namespace detail {
template <class R>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Engine::Task<T>> : std::true_type {
    using Value = T;
};

template <class T>
void Forward(const Engine::Task<T>& inner, Engine::TaskCompletionSource<T> target) {
    inner.OnCompleted([inner, target]() mutable {
        if (inner.IsFaulted()) {
            target.TrySetException(inner.Exception());
        } else if constexpr (std::is_void_v<T>) {
            target.TrySetResult();
        } else {
            target.TrySetResult(std::move(inner.GetState()->Get()));
        }
    });
}
}  // namespace detail

template <class F>
auto ITaskRunner::Run(F&& function) {
    using R = std::invoke_result_t<F>;
    if constexpr (detail::IsTask<R>::value) {
        // A function that returns a task: the result completes with that task.
        using T = typename detail::IsTask<R>::Value;
        Engine::TaskCompletionSource<T> source;
        Post([fn = std::forward<F>(function), source]() mutable {
            try {
                Engine::Task<T> inner = fn();
                detail::Forward<T>(inner, source);
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        });
        return source.GetTask();
    } else {
        Engine::TaskCompletionSource<R> source;
        Post([fn = std::forward<F>(function), source]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn();
                    source.TrySetResult();
                } else {
                    source.TrySetResult(fn());
                }
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        });
        return source.GetTask();
    }
}

}  // namespace Quorvane::Threading
