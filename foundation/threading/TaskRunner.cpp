/*
 * Runs posted jobs on a set of worker threads and completes delays from a separate timer thread.
 * In normal running a post wakes a worker at once, and a due timer is itself posted as a job. When
 * the engine is frame-locked, jobs and simulated timers wait until Settle releases them, one job
 * at a time. The job queue and its flags are guarded by mutex, the timer maps by timerMutex; code
 * that needs both takes timerMutex first.
 */
#include "foundation/threading/TaskRunner.h"

#include "engine/app/Application.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/WallClock.h"

namespace Quorvane::Threading {

TaskRunner::TaskRunner(int workers) {
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([this] { WorkerLoop(); });
    timerThread = std::thread([this] { TimerLoop(); });
    settleToken = Engine::BackgroundWork::Register([this] { return Settle(); });
}

TaskRunner::~TaskRunner() {
    // Comes first, because the registered callback captures this object.
    Engine::BackgroundWork::Unregister(settleToken);
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (auto& t : threads)
        t.join();
    {
        // The timer thread holds this lock from its check of stopping until it waits, so taking it
        // here ensures the notify below is not missed.
        std::lock_guard lock(timerMutex);
        timers.clear();
        simulatedTimers.clear();
    }
    timerWake.notify_all();
    timerThread.join();
    // Jobs that never ran are dropped; their tasks are abandoned by their sources.
    jobs.clear();
}

TaskRunner& TaskRunner::Instance() {
    static TaskRunner runner;
    return runner;
}

void TaskRunner::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        // Counts queued and running jobs together; raised under the lock, so no worker can finish
        // the job before it is counted.
        outstanding.fetch_add(1, std::memory_order_relaxed);
    }
    if (!Engine::BackgroundWork::FrameLocked())
        wake.notify_one();
}

// The caller must hold mutex.
bool TaskRunner::MayRun() const {
    if (jobs.empty())
        return false;
    // Frame-locked: only while Settle waits, and one job at a time, so their order and output repeat.
    return !Engine::BackgroundWork::FrameLocked() || (releasing && busy == 0);
}

void TaskRunner::WorkerLoop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || MayRun(); });
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
            ++busy;
        }
        // An exception leaving a thread's function would end the process. Jobs made by Run store a
        // thrown exception in their task instead.
        try {
            job();
        } catch (...) {
            Engine::Application::ReportUnhandledException(std::current_exception());
        }
        // Destroys the job's captures before it is counted as finished, so a waiter that sees the
        // runner idle does not overlap with their destructors.
        job = nullptr;
        {
            std::lock_guard lock(mutex);
            --busy;
            outstanding.fetch_sub(1, std::memory_order_release);
        }
        idle.notify_all();
        if (Engine::BackgroundWork::FrameLocked())
            wake.notify_one();
    }
}

void TaskRunner::WaitIdle() {
    if (Engine::BackgroundWork::FrameLocked()) {
        // Repeats because a finished job may have started a delay that is due by the next pass.
        // Timers not yet due are not waited for.
        while (Settle()) {
        }
        return;
    }
    // Called every frame of a headless run: with no job queued or running there is nothing to wait for.
    if (outstanding.load(std::memory_order_acquire) == 0)
        return;
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return jobs.empty() && busy == 0; });
}

bool TaskRunner::Settle() {
    bool ranAny = false;
    {
        std::lock_guard lock(timerMutex);
        const auto now = Engine::WallClock::Now();
        // Takes timers from the earliest on: with the clock at 40 and timers at 30 and 50, the
        // first is posted and the second stays for a later call.
        while (!simulatedTimers.empty() && simulatedTimers.begin()->first <= now) {
            auto source = std::move(simulatedTimers.begin()->second);
            simulatedTimers.erase(simulatedTimers.begin());
            Post([source]() mutable { source.TrySetResult(); });
            ranAny = true;
        }
    }
    std::unique_lock lock(mutex);
    if (jobs.empty() && busy == 0)
        return ranAny;
    releasing = true;
    wake.notify_one();
    // Also covers jobs that are posted by the jobs being run. The wait gives up the lock, which
    // the workers need.
    idle.wait(lock, [&] { return jobs.empty() && busy == 0; });
    releasing = false;
    return true;
}

Engine::Task<> TaskRunner::Delay(std::chrono::milliseconds delay) {
    Engine::TaskCompletionSource<> source;
    // Taken before the source is moved into a timer map.
    auto task = source.GetTask();
    if (delay.count() <= 0) {
        source.TrySetResult();
        return task;
    }
    if (Engine::BackgroundWork::FrameLocked()) {
        // Needs no wake-up: Settle looks through this map whenever it is called.
        std::lock_guard lock(timerMutex);
        simulatedTimers.emplace(Engine::WallClock::Now() + delay, std::move(source));
        return task;
    }
    {
        std::lock_guard lock(timerMutex);
        timers.emplace(std::chrono::steady_clock::now() + delay, std::move(source));
    }
    timerWake.notify_all();
    return task;
}

void TaskRunner::TimerLoop() {
    std::unique_lock lock(timerMutex);
    while (true) {
        {
            std::lock_guard stop(mutex);
            if (stopping)
                return;
        }
        if (timers.empty()) {
            timerWake.wait_for(lock, std::chrono::milliseconds(100));
            continue;
        }
        auto due = timers.begin()->first;
        if (std::chrono::steady_clock::now() < due) {
            // A new delay ends this wait early, and the loop then reads the first timer again,
            // since the newcomer may be due sooner.
            timerWake.wait_until(lock, due);
            continue;
        }
        auto source = std::move(timers.begin()->second);
        timers.erase(timers.begin());
        lock.unlock();
        // Completing off the timer thread keeps a slow continuation from delaying other timers.
        Post([source]() mutable { source.TrySetResult(); });
        lock.lock();
    }
}

}  // namespace Quorvane::Threading
