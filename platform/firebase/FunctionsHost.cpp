/*
 * Answers callable functions one at a time on a worker thread. Enqueue journals a call, fixes its
 * fault and latency and queues it; Serve takes the front job, runs the handler with the lock free
 * and completes the task. In normal runs Serve waits out the latency itself, while in frame-locked
 * runs Settle opens the gate for due jobs and blocks until they are answered. The mutex guards the
 * shared state, `wake` signals the worker and `idle` signals those waiting for it.
 */
#include "platform/firebase/FunctionsHost.h"

#include <exception>

#include "engine/core/BackgroundWork.h"
#include "engine/core/WallClock.h"

namespace Platform::Firebase {

Engine::Task<HttpsCallableResult> HttpsCallableReference::CallAsync(nlohmann::json data) const {
    return host->Enqueue(name, std::move(data));
}

// The worker starts while the members are being initialised, so `worker` has to stay the last
// member: Serve uses the mutex, conditions and queues at once.
FunctionsHost::FunctionsHost() : worker([this] { Serve(); }) {
    settleToken = Engine::BackgroundWork::Register([this] { return Settle(); });
}

FunctionsHost::~FunctionsHost() {
    // Unregistered first, so that the settle step is no longer offered for a host that is shutting
    // down.
    Engine::BackgroundWork::Unregister(settleToken);
    std::deque<Job> left;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        left.swap(jobs);
    }
    wake.notify_all();
    worker.join();
    for (auto& job : left)
        job.source.TrySetException(
            std::make_exception_ptr(FunctionsException("UNAVAILABLE", "The functions host has stopped.")));
}

// Handlers are looked up when a call is served, not when it is queued, so a name registered while
// its call waits is still found.
void FunctionsHost::Register(const std::string& name, Handler handler) {
    std::lock_guard lock(mutex);
    handlers[name] = std::move(handler);
}

void FunctionsHost::ScriptFault(const std::string& name, Fault fault) {
    std::lock_guard lock(mutex);
    // The fault replaces the default latency too: with SetLatency at 200 ms, a fault holding just
    // a message fails its call without that delay.
    faults[name].push_back(std::move(fault));
}

void FunctionsHost::SetLatency(std::chrono::milliseconds value) {
    std::lock_guard lock(mutex);
    // Calls already queued keep the latency they copied in Enqueue.
    latency = value;
}

std::vector<FunctionsHost::Call> FunctionsHost::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

void FunctionsHost::WaitIdle() {
    if (Engine::BackgroundWork::FrameLocked()) {
        // Repeated because an answer may lead to new calls that are already due.
        while (Settle()) {
        }
        return;
    }
    std::unique_lock lock(mutex);
    // Outside frame-locked runs a handler must not wait here: `serving` stays true until that
    // handler has returned.
    idle.wait(lock, [this] { return stopping || (jobs.empty() && !serving); });
}

Engine::Task<HttpsCallableResult> FunctionsHost::Enqueue(const std::string& name, nlohmann::json data) {
    Job job;
    job.call = {name, std::move(data)};
    auto task = job.source.GetTask();
    {
        std::lock_guard lock(mutex);
        calls.push_back(job.call);
        auto& queued = faults[name];
        if (!queued.empty()) {
            job.fault = std::move(queued.front());
            queued.pop_front();
        } else {
            job.fault.latency = latency;
        }
        // Only a frame-locked run reads the simulated clock here: its calls come while the frames stand.
        if (Engine::BackgroundWork::FrameLocked())
            job.due = Engine::WallClock::Now() + job.fault.latency;
        if (stopping) {
            job.source.TrySetException(std::make_exception_ptr(
                FunctionsException("UNAVAILABLE", "The functions host has stopped.")));
            return task;
        }
        jobs.push_back(std::move(job));
    }
    // In a frame-locked run the worker could not proceed anyway until Settle sets `releasing`, and
    // Settle wakes it itself.
    if (!Engine::BackgroundWork::FrameLocked())
        wake.notify_all();
    return task;
}

bool FunctionsHost::FrontDue() const {
    if (jobs.empty())
        return false;
    // Frame-locked: only while a settle step waits, and by the simulated clock.
    return !Engine::BackgroundWork::FrameLocked() ||
           (releasing && jobs.front().due <= Engine::WallClock::Now());
}

bool FunctionsHost::Settle() {
    // A settle from within a handler would wait for the very thread it runs on.
    if (std::this_thread::get_id() == worker.get_id())
        return false;
    std::unique_lock lock(mutex);
    auto due = [this] { return !jobs.empty() && jobs.front().due <= Engine::WallClock::Now(); };
    if (stopping || (!due() && !serving))
        return false;
    releasing = true;
    wake.notify_all();
    // `serving` is checked as well, because a job leaves the queue before its handler runs and an
    // empty queue alone does not mean answered.
    idle.wait(lock, [&] { return stopping || (!due() && !serving); });
    releasing = false;
    return true;
}

void FunctionsHost::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || FrontDue(); });
        if (stopping) {
            idle.notify_all();
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        serving = true;
        // The latency is waited with the lock free, and cut short when the host stops; a frame-locked
        // run has waited it on the simulated clock already.
        if (!Engine::BackgroundWork::FrameLocked() &&
            wake.wait_for(lock, job.fault.latency, [this] { return stopping; })) {
            jobs.push_front(std::move(job));
            return;
        }
        auto found = handlers.find(job.call.Name);
        // The handler is copied so that it can run unlocked: it may then call or register
        // functions itself, and replacing it meanwhile does not disturb this call.
        Handler handler = found != handlers.end() ? found->second : Handler();
        lock.unlock();
        try {
            // Tested before the handler, so a scripted failure gives "INTERNAL" even for a name
            // nobody registered.
            if (!job.fault.throwMessage.empty())
                throw FunctionsException("INTERNAL", job.fault.throwMessage);
            if (!handler)
                throw FunctionsException("NOT_FOUND", "No function is named " + job.call.Name + ".");
            try {
                job.source.TrySetResult(HttpsCallableResult{handler(job.call.Data)});
            } catch (const FunctionsException&) {
                // Rethrown unchanged to keep the code the handler chose; the next clause would
                // turn it into "INTERNAL".
                throw;
            } catch (const std::exception& e) {
                throw FunctionsException("INTERNAL", e.what());
            }
        } catch (...) {
            job.source.TrySetException(std::current_exception());
        }
        lock.lock();
        // Cleared after the source is completed, so a waiter released by `idle` finds the task
        // already answered.
        serving = false;
        idle.notify_all();
    }
}

}  // namespace Platform::Firebase
