#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/threading/ITaskRunner.h"

namespace Quorvane::Threading {

/// The default runner: a small pool of worker threads and one timer thread for delays.
class TaskRunner final : public ITaskRunner {
public:
    explicit TaskRunner(int workers = 4);
    ~TaskRunner() override;

    /// The process's default runner, created on first use.
    static TaskRunner& Instance();

    void Post(std::function<void()> job) override;
    Engine::Task<> Delay(std::chrono::milliseconds delay) override;
    /// Waits until every queued job has run (tests, and the end of the process).
    void WaitIdle();

private:
    void WorkerLoop();
    void TimerLoop();
    /// Whether a worker may take the next job now (called under the lock).
    bool MayRun() const;
    /// Frame-locked runs: completes the delays that are due by the simulated clock, then runs every queued
    /// job, one at a time, until none is left. Returns whether anything ran.
    bool Settle();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int busy = 0;
    // Jobs queued or running, changed under the lock; a finished job's count is given back with release
    // order, so WaitIdle, reading it with acquire order, sees the job's work when it finds no job left.
    std::atomic<int> outstanding = 0;
    bool stopping = false;
    // Frame-locked runs hold queued jobs until Settle releases them.
    bool releasing = false;
    int settleToken = 0;
    std::vector<std::thread> threads;

    std::mutex timerMutex;
    std::condition_variable timerWake;
    std::multimap<std::chrono::steady_clock::time_point, Engine::TaskCompletionSource<>> timers;
    // Delays of frame-locked runs, due by the simulated wall clock.
    std::multimap<std::chrono::system_clock::time_point, Engine::TaskCompletionSource<>> simulatedTimers;
    std::thread timerThread;
};

}  // namespace Quorvane::Threading
