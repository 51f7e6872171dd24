#pragma once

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
    /// Waits until every queued job has run (tests).
    void WaitIdle();

private:
    void WorkerLoop();
    void TimerLoop();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int busy = 0;
    bool stopping = false;
    std::vector<std::thread> threads;

    std::mutex timerMutex;
    std::condition_variable timerWake;
    std::multimap<std::chrono::steady_clock::time_point, Engine::TaskCompletionSource<>> timers;
    std::thread timerThread;
};

}  // namespace Quorvane::Threading
