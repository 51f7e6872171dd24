#include "platform/common/SimThread.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Debug.h"

namespace Platform {

SimThread::SimThread() {
    thread = std::thread([this] { Loop(); });
    settleToken = Engine::BackgroundWork::Register([this] { return Settle(); });
}

SimThread::~SimThread() {
    Engine::BackgroundWork::Unregister(settleToken);
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void SimThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void SimThread::WaitIdle() {
    if (Engine::BackgroundWork::FrameLocked()) {
        while (Settle()) {
        }
        return;
    }
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return jobs.empty() && !busy; });
}

bool SimThread::MayRun() const {
    // Frame-locked runs hold the jobs back until the settle step between frames releases them.
    return !jobs.empty() && (!Engine::BackgroundWork::FrameLocked() || releasing);
}

bool SimThread::Settle() {
    if (OnThread())
        return false;
    std::unique_lock lock(mutex);
    if (jobs.empty() && !busy)
        return false;
    releasing = true;
    wake.notify_all();
    idle.wait(lock, [&] { return jobs.empty() && !busy; });
    releasing = false;
    return true;
}

void SimThread::Loop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || MayRun(); });
            if (jobs.empty() || (!MayRun() && !stopping))
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
        }
        try {
            job();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
        job = nullptr;
        {
            std::lock_guard lock(mutex);
            busy = false;
        }
        idle.notify_all();
    }
}

}  // namespace Platform
