#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform {

/// The one thread of a simulated service: its callbacks run there, in posting order. In frame-locked
/// (headless) runs the frame loop's settle step waits until the queue is empty, so what a frame sees of
/// the service depends on frame numbers only.
class SimThread {
public:
    SimThread();
    ~SimThread();
    SimThread(const SimThread&) = delete;
    SimThread& operator=(const SimThread&) = delete;

    /// Queues the job on the service's thread.
    void Post(std::function<void()> job);
    /// Waits until every job posted so far has run (never call it from the service's thread).
    void WaitIdle();
    /// Whether the caller is the service's thread.
    bool OnThread() const { return std::this_thread::get_id() == thread.get_id(); }

private:
    void Loop();
    bool Settle();
    bool MayRun() const;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    bool releasing = false;
    int settleToken = 0;
    std::thread thread;
};

}  // namespace Platform
