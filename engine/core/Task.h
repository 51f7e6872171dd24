#pragma once

#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/SynchronizationContext.h"

namespace Engine {

/// Raised into continuations of a task whose producer went away without completing it.
class BrokenPromiseException : public InvalidOperationException {
public:
    BrokenPromiseException() : InvalidOperationException("The task was abandoned before it completed.") {}
    const char* TypeName() const noexcept override { return "BrokenPromiseException"; }
};

namespace detail {

struct Unit {};

/// Resumes a suspended coroutine once; destroys it if it is dropped without having been resumed,
/// so abandoned waits do not leak their frames.
class ResumeOnce {
public:
    explicit ResumeOnce(std::coroutine_handle<> h) : handle(h) {}
    ResumeOnce(const ResumeOnce&) = delete;
    ResumeOnce& operator=(const ResumeOnce&) = delete;
    ~ResumeOnce() {
        if (handle)
            handle.destroy();
    }
    void Resume() {
        auto h = std::exchange(handle, {});
        if (h)
            h.resume();
    }

private:
    std::coroutine_handle<> handle;
};

template <class T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

    ~TaskState() { Abandon(); }

    /// The producer went away without completing: the task faults with BrokenPromiseException,
    /// callbacks are told so, and waiting coroutines are destroyed rather than resumed, so their
    /// frames are released instead of leaking (which cascades to whatever waits on them).
    void Abandon() {
        std::vector<Waiter> toRun;
        {
            std::lock_guard lock(mutex);
            if (result.index() != 0)
                return;
            result = Result(std::in_place_index<2>, std::make_exception_ptr(BrokenPromiseException()));
            toRun.swap(waiters);
        }
        done.notify_all();
        for (auto& w : toRun) {
            if (w.callback)
                w.callback();
            else if (w.coroutine)
                w.coroutine.destroy();
        }
    }

    bool IsCompleted() const {
        std::lock_guard lock(mutex);
        return result.index() != 0;
    }
    bool IsFaulted() const {
        std::lock_guard lock(mutex);
        return result.index() == 2;
    }

    void SetValue(Value v) { Complete(Result(std::in_place_index<1>, std::move(v))); }
    void SetException(std::exception_ptr e) { Complete(Result(std::in_place_index<2>, std::move(e))); }
    bool TrySetValue(Value v) { return TryComplete(Result(std::in_place_index<1>, std::move(v))); }
    bool TrySetException(std::exception_ptr e) {
        return TryComplete(Result(std::in_place_index<2>, std::move(e)));
    }

    /// Registers a coroutine to resume on completion; false when already complete (resume inline).
    bool AddCoroutine(std::coroutine_handle<> h) {
        std::lock_guard lock(mutex);
        if (result.index() != 0)
            return false;
        waiters.push_back({h, {}, SynchronizationContext::Current()});
        return true;
    }

    /// Registers a callback run on completion (on the completing thread); runs at once when complete.
    void OnCompleted(std::function<void()> callback) {
        {
            std::lock_guard lock(mutex);
            if (result.index() == 0) {
                waiters.push_back({{}, std::move(callback), nullptr});
                return;
            }
        }
        callback();
    }

    void Wait() const {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return result.index() != 0; });
    }

    /// The value, or the stored exception rethrown.
    Value& Get() {
        std::lock_guard lock(mutex);
        if (result.index() == 2)
            std::rethrow_exception(std::get<2>(result));
        if (result.index() == 0)
            throw InvalidOperationException("The task has not completed.");
        return std::get<1>(result);
    }
    std::exception_ptr Exception() const {
        std::lock_guard lock(mutex);
        return result.index() == 2 ? std::get<2>(result) : nullptr;
    }

private:
    using Result = std::variant<std::monostate, Value, std::exception_ptr>;
    struct Waiter {
        std::coroutine_handle<> coroutine;
        std::function<void()> callback;
        SynchronizationContext* context;
    };

    bool TryComplete(Result r) {
        std::vector<Waiter> toRun;
        {
            std::lock_guard lock(mutex);
            if (result.index() != 0)
                return false;
            result = std::move(r);
            toRun.swap(waiters);
        }
        done.notify_all();
        for (auto& w : toRun) {
            if (w.callback) {
                w.callback();
            } else if (w.context != nullptr && w.context != SynchronizationContext::Current()) {
                // Awaited from a thread with a context: continue there, as awaiting with a
                // synchronisation context does.
                auto resume = std::make_shared<ResumeOnce>(w.coroutine);
                w.context->Post([resume] { resume->Resume(); });
            } else {
                w.coroutine.resume();
            }
        }
        return true;
    }
    void Complete(Result r) {
        if (!TryComplete(std::move(r)))
            throw InvalidOperationException("The task has already completed.");
    }

    mutable std::mutex mutex;
    mutable std::condition_variable done;
    Result result;
    std::vector<Waiter> waiters;
};

}  // namespace detail

/// An asynchronous operation as a C++20 coroutine.
///
/// It starts at once and runs synchronously until it first suspends; it completes on whatever thread
/// finishes its work. A coroutine that awaits it on a thread with a synchronisation context (the main
/// thread) resumes on that thread; elsewhere it resumes on the completing thread. Copies share one
/// state. A task whose producer disappears without completing it releases the coroutines that wait on
/// it instead of leaking them.
template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;
    using Value = typename State::Value;

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : state(std::move(s)) {}

    bool Valid() const { return state != nullptr; }
    bool IsCompleted() const { return state && state->IsCompleted(); }
    bool IsFaulted() const { return state && state->IsFaulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    std::exception_ptr Exception() const { return state ? state->Exception() : nullptr; }
    /// Blocks until complete. Never call it on the thread that must complete the task.
    void Wait() const { state->Wait(); }
    /// The result (blocking until complete); rethrows a fault.
    decltype(auto) Result() const {
        state->Wait();
        if constexpr (std::is_void_v<T>) {
            state->Get();
        } else {
            return static_cast<T&>(state->Get());
        }
    }
    /// Runs the callback when complete, on the completing thread (at once when complete).
    void OnCompleted(std::function<void()> callback) const { state->OnCompleted(std::move(callback)); }
    const std::shared_ptr<State>& GetState() const { return state; }

    static Task FromResult(Value v) requires(!std::is_void_v<T>) {
        auto s = std::make_shared<State>();
        s->SetValue(std::move(v));
        return Task(s);
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto s = std::make_shared<State>();
        s->SetValue({});
        return Task(s);
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->SetException(std::move(e));
        return Task(s);
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> h) { return state->AddCoroutine(h); }
        decltype(auto) await_resume() {
            if constexpr (std::is_void_v<T>) {
                state->Get();
            } else {
                return std::move(static_cast<T&>(state->Get()));
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{state}; }

    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        bool completed = false;
        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            completed = true;
            state->SetException(std::current_exception());
        }
        ~PromiseBase() {
            // Destroyed while suspended: whatever waits on this task is released with it.
            if (!completed)
                state->Abandon();
        }
    };
    struct VoidPromise : PromiseBase {
        void return_void() {
            this->completed = true;
            this->state->SetValue({});
        }
    };
    struct ValuePromise : PromiseBase {
        template <class U>
        void return_value(U&& v) {
            this->completed = true;
            this->state->SetValue(Value(std::forward<U>(v)));
        }
    };
    using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

private:
    std::shared_ptr<State> state;
};

/// The producer side of a Task completed by hand (callbacks, other threads).
template <class T = void>
class TaskCompletionSource {
public:
    using State = detail::TaskState<T>;
    TaskCompletionSource() : producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(producer->state); }
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U v) { return producer->state->TrySetValue(std::move(v)); }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return producer->state->TrySetValue({}); }
    bool TrySetException(std::exception_ptr e) { return producer->state->TrySetException(std::move(e)); }
    bool TrySetCanceled() {
        return TrySetException(
            std::make_exception_ptr(OperationCanceledException("The operation was canceled.")));
    }

private:
    // Copies share one producer; when the last copy goes without completing, the task is abandoned.
    struct Producer {
        std::shared_ptr<State> state = std::make_shared<State>();
        ~Producer() { state->Abandon(); }
    };
    std::shared_ptr<Producer> producer;
};

}  // namespace Engine
