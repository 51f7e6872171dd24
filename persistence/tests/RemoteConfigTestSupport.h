#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "foundation/threading/ITaskRunner.h"
#include "foundation/threading/MainThread.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "platform/remote_config/FirebaseManagerSim.h"
#include "platform/remote_config/RemoteConfigSim.h"

#include "engine/testing/TestSupport.h"

namespace RemoteConfigTesting {

using Testing::LogCapture;

/// A task runner with one worker thread whose delays run on a clock the test advances.
class VirtualTimeTaskRunner final : public Quorvane::Threading::ITaskRunner {
public:
    VirtualTimeTaskRunner() : worker([this] { Loop(); }) {}
    ~VirtualTimeTaskRunner() override {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
        // Waits that never ended are abandoned with their sources.
        timers.clear();
        jobs.clear();
    }

    void Post(std::function<void()> job) override {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_all();
    }

    Engine::Task<> Delay(std::chrono::milliseconds delay) override {
        Engine::TaskCompletionSource<> source;
        std::lock_guard lock(mutex);
        requested.push_back(delay);
        timers.emplace(now + delay, source);
        return source.GetTask();
    }

    /// Moves the clock on; the waits that end complete on the worker, and this returns once it is idle.
    void Advance(std::chrono::milliseconds step) {
        std::vector<Engine::TaskCompletionSource<>> due;
        {
            std::lock_guard lock(mutex);
            now += step;
            while (!timers.empty() && timers.begin()->first <= now) {
                due.push_back(timers.begin()->second);
                timers.erase(timers.begin());
            }
        }
        for (auto& source : due)
            Post([source]() mutable { source.TrySetResult(); });
        WaitIdle();
    }

    /// Returns once every posted job has run.
    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return jobs.empty() && !busy; });
    }

    /// The delays asked for, in order.
    std::vector<std::chrono::milliseconds> RequestedDelays() const {
        std::lock_guard lock(mutex);
        return requested;
    }
    /// The waits that have not ended yet.
    int PendingDelays() const {
        std::lock_guard lock(mutex);
        return static_cast<int>(timers.size());
    }

private:
    void Loop() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::multimap<std::chrono::milliseconds, Engine::TaskCompletionSource<>> timers;
    std::vector<std::chrono::milliseconds> requested;
    std::chrono::milliseconds now{0};
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

/// A fresh engine with a main thread, a data folder, the game's resources, a remote-config service and a
/// hub; the remote-config manager is made by each test through `MakeManager`.
class RemoteConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-rc-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previousResources = Engine::Resources::Root();
        previousData = Engine::Application::persistentDataPath();
        previousPrefs = Engine::PlayerPrefs::FilePath();
        Engine::Application::SetPersistentDataPath(folder);
        Engine::PlayerPrefs::SetFilePath(folder / "prefs.json");
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        sim = std::make_unique<Platform::Firebase::RemoteConfigSim>(folder);
    }

    void TearDown() override {
        Quorvane::RemoteConfig::RemoteSettingsHolders::ResetForTests();
        Quorvane::RemoteConfig::RemoteSettings::ResetForTests();
        Quorvane::RemoteConfig::RemoteConfigHub::SetProvider(nullptr);
        if (runner)
            runner->WaitIdle();
        manager.reset();
        sim.reset();
        runner.reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
        Engine::Resources::SetRoot(previousResources);
        Engine::Application::SetPersistentDataPath(previousData);
        Engine::PlayerPrefs::SetFilePath(previousPrefs);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    /// A manager over the fixture's service and hub; with `virtualTime` its routines run on a runner
    /// whose clock the test advances, otherwise on the process's task runner.
    void MakeManager(bool virtualTime = true) {
        Quorvane::RemoteConfig::RemoteConfigManager::Services services;
        services.remoteConfig = sim.get();
        services.hasConnection = [this] { return connected.load(); };
        services.evaluateTestGroups = [this] { ++testGroupReports; };
        if (virtualTime) {
            runner = std::make_unique<VirtualTimeTaskRunner>();
            services.taskRunner = runner.get();
        }
        manager = std::make_unique<Quorvane::RemoteConfig::RemoteConfigManager>(hub, std::move(services));
        auto* current = manager.get();
        Quorvane::RemoteConfig::RemoteConfigHub::SetProvider([current] { return current; });
    }

    /// Builds the registry on the calling (main) thread.
    static void InitializeRegistry() {
        auto task = Quorvane::RemoteConfig::RemoteSettings::Initialize();
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    /// Steps frames until the predicate holds, giving other threads time; false when it never did.
    template <class P>
    static bool PumpUntil(P&& predicate, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            Engine::Runtime::Step();
            if (predicate())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return predicate();
    }

    void WriteData(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
    std::filesystem::path previousResources;
    std::filesystem::path previousData;
    std::filesystem::path previousPrefs;
    Platform::Firebase::FirebaseManagerSim hub;
    std::unique_ptr<VirtualTimeTaskRunner> runner;
    std::unique_ptr<Platform::Firebase::RemoteConfigSim> sim;
    std::unique_ptr<Quorvane::RemoteConfig::RemoteConfigManager> manager;
    std::atomic<bool> connected{true};
    std::atomic<int> testGroupReports{0};
};

/// The local default text of a remote setting, as shipped under resources/Settings/Remote.
inline std::string DefaultText(const std::string& resource) {
    std::ifstream file(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote" /
                       (resource + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The default text of `resource` with one member replaced.
inline std::string DefaultWith(const std::string& resource, const std::string& member,
                               const nlohmann::json& value) {
    auto json = nlohmann::json::parse(DefaultText(resource));
    json[member] = value;
    return json.dump();
}

}  // namespace RemoteConfigTesting
