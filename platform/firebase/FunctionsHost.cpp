#include "platform/firebase/FunctionsHost.h"

#include <exception>

namespace Platform::Firebase {

Engine::Task<HttpsCallableResult> HttpsCallableReference::CallAsync(nlohmann::json data) const {
    return host->Enqueue(name, std::move(data));
}

FunctionsHost::FunctionsHost() : worker([this] { Serve(); }) {}

FunctionsHost::~FunctionsHost() {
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

void FunctionsHost::Register(const std::string& name, Handler handler) {
    std::lock_guard lock(mutex);
    handlers[name] = std::move(handler);
}

void FunctionsHost::ScriptFault(const std::string& name, Fault fault) {
    std::lock_guard lock(mutex);
    faults[name].push_back(std::move(fault));
}

void FunctionsHost::SetLatency(std::chrono::milliseconds value) {
    std::lock_guard lock(mutex);
    latency = value;
}

std::vector<FunctionsHost::Call> FunctionsHost::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

void FunctionsHost::WaitIdle() {
    std::unique_lock lock(mutex);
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
        if (stopping) {
            job.source.TrySetException(std::make_exception_ptr(
                FunctionsException("UNAVAILABLE", "The functions host has stopped.")));
            return task;
        }
        jobs.push_back(std::move(job));
    }
    wake.notify_all();
    return task;
}

void FunctionsHost::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) {
            idle.notify_all();
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        serving = true;
        // The latency is waited with the lock free, and cut short when the host stops.
        if (wake.wait_for(lock, job.fault.latency, [this] { return stopping; })) {
            jobs.push_front(std::move(job));
            return;
        }
        auto found = handlers.find(job.call.Name);
        Handler handler = found != handlers.end() ? found->second : Handler();
        lock.unlock();
        try {
            if (!job.fault.throwMessage.empty())
                throw FunctionsException("INTERNAL", job.fault.throwMessage);
            if (!handler)
                throw FunctionsException("NOT_FOUND", "No function is named " + job.call.Name + ".");
            try {
                job.source.TrySetResult(HttpsCallableResult{handler(job.call.Data)});
            } catch (const FunctionsException&) {
                throw;
            } catch (const std::exception& e) {
                throw FunctionsException("INTERNAL", e.what());
            }
        } catch (...) {
            job.source.TrySetException(std::current_exception());
        }
        lock.lock();
        serving = false;
        idle.notify_all();
    }
}

}  // namespace Platform::Firebase
