#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/SynchronizationContext.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "foundation/threading/IMainThread.h"

namespace Quorvane::Threading {

/// The process-wide dispatcher that runs posted actions on the main thread.
///
/// Actions posted from other threads wait in one queue behind one lock and run, in posting order,
/// during the next frame's drain; actions posted on the main thread run at once. The queue outlives
/// any dispatcher object, so actions posted before one exists wait for its first drain.
class MainThread : public Engine::Behaviour {
public:
    static Engine::SynchronizationContext* Context();
    static bool IsOnMainThread();
    static void Initialize(bool keepAlive = true);
    static void Schedule(std::function<void()> action);
    static Engine::Task<> ScheduleTask(std::function<void()> action);
    template <class T>
    static Engine::Task<T> ScheduleTask(std::function<T()> func);
    static void Destroy();
    static bool IsInitialized() { return instance.load() != nullptr; }
    /// Drops every queued action (process teardown and tests); waiting coroutines are released.
    static void ClearQueue();
    /// Forgets the main thread and its context (tests that start a fresh process state).
    static void ResetForTests();
    /// Runs every queued action on the calling thread now. A frame does this; teardown that must let
    /// work stepping through the main thread finish, once frames have stopped, does it by hand.
    /// Returns whether it ran anything.
    static bool Drain();
    /// The game quits: the dispatcher's object goes with the scene objects, and what is posted from now on
    /// waits, without complaint, for the quit path to drain the queue by hand.
    static void Close() { closed.store(true); }
    static bool IsClosed() { return closed.load(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Enqueue(std::function<void()> action);
    /// Posting without a dispatcher is a mistake, unless the game is closing.
    static void ComplainIfMissing();

    /// Read from any thread (ScheduleTask checks it) while the main thread sets and clears it.
    static inline std::atomic<MainThread*> instance = nullptr;
    /// Read from any thread; a default id means no main thread yet.
    static inline std::atomic<std::thread::id> gameThread{};
    static inline std::atomic<bool> closed = false;
};

/// The main thread's synchronisation context: it posts through the dispatcher's queue.
class MainThreadSynchronizationContext final : public Engine::SynchronizationContext {
public:
    void Post(std::function<void()> work) override;
};

template <class T>
Engine::Task<T> MainThread::ScheduleTask(std::function<T()> func) {
    Engine::TaskCompletionSource<T> source;
    auto run = [func = std::move(func), source]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                if (func)
                    func();
                source.TrySetResult();
            } else {
                source.TrySetResult(func());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    };
    ComplainIfMissing();
    if (IsOnMainThread())
        run();
    else
        Enqueue(std::move(run));
    return source.GetTask();
}

/// The injectable form of MainThread: every operation forwards to it.
class MainThreadWrapper final : public IMainThread {
public:
    Engine::SynchronizationContext* Context() const override { return MainThread::Context(); }
    bool IsOnMainThread() const override { return MainThread::IsOnMainThread(); }
    void Initialize(bool) override { MainThread::Initialize(false); }
    void Schedule(std::function<void()> action) override { MainThread::Schedule(std::move(action)); }
    Engine::Task<> ScheduleTask(std::function<void()> action) override {
        return MainThread::ScheduleTask(std::move(action));
    }
    void Destroy() override { MainThread::Destroy(); }
};

}  // namespace Quorvane::Threading
