#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Task.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/threading/IMainThread.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/tests/PersistenceTestSupport.h"

namespace SaveFileTesting {

/// A main thread for tests: the thread that made it. Actions scheduled from other threads wait until the
/// test pumps them; actions scheduled on it run at once.
class ManualMainThread final : public Quorvane::Threading::IMainThread {
public:
    ManualMainThread() : mainId(std::this_thread::get_id()) {}

    Engine::SynchronizationContext* Context() const override { return nullptr; }
    bool IsOnMainThread() const override { return std::this_thread::get_id() == mainId; }
    void Initialize(bool) override {}
    void Destroy() override {}
    void Schedule(std::function<void()> action) override {
        if (IsOnMainThread()) {
            action();
            return;
        }
        std::lock_guard lock(mutex);
        queue.push_back(std::move(action));
    }
    Engine::Task<> ScheduleTask(std::function<void()> action) override {
        Engine::TaskCompletionSource<> done;
        Schedule([action = std::move(action), done]() mutable {
            try {
                action();
                done.TrySetResult();
            } catch (...) {
                done.TrySetException(std::current_exception());
            }
        });
        return done.GetTask();
    }

    /// Runs the actions queued so far; returns how many ran.
    int Pump() {
        std::deque<std::function<void()>> due;
        {
            std::lock_guard lock(mutex);
            due.swap(queue);
        }
        for (auto& action : due)
            action();
        return static_cast<int>(due.size());
    }
    /// Pumps until the task completes (or about five seconds pass); true when it completed.
    template <class T>
    bool PumpUntilDone(const Engine::Task<T>& task) {
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
            if (Pump() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsCompleted();
    }
    /// How many actions wait to be pumped.
    size_t Queued() const {
        std::lock_guard lock(mutex);
        return queue.size();
    }

private:
    std::thread::id mainId;
    mutable std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

/// A fresh save folder and preferences file in a temporary folder, and a fixed application version, for
/// the life of a test.
class SaveEnvironment {
public:
    explicit SaveEnvironment(const std::string& applicationVersion = "0.20.0")
        : previousVersion(Engine::Application::version()), previousPrefs(Engine::PlayerPrefs::FilePath()) {
        Engine::Application::SetVersion(applicationVersion);
        Quorvane::Persistence::PersistenceFileManager::Initialize(temp.Path());
        Engine::PlayerPrefs::SetFilePath(temp.Path() / "prefs.json");
    }
    ~SaveEnvironment() {
        Quorvane::Persistence::PersistenceFileManager::SetWriteFunction({});
        Engine::PlayerPrefs::SetFilePath(previousPrefs);
        Engine::Application::SetVersion(previousVersion);
    }
    SaveEnvironment(const SaveEnvironment&) = delete;
    SaveEnvironment& operator=(const SaveEnvironment&) = delete;

    const std::filesystem::path& Root() const { return temp.Path(); }
    std::filesystem::path SaveFolder() const {
        return Quorvane::Persistence::PersistenceFileManager::DefaultDirectory();
    }
    std::filesystem::path SavePath() const { return SaveFolder() / "ActiveSave.json"; }

private:
    PersistenceTesting::TempFolder temp;
    std::string previousVersion;
    std::filesystem::path previousPrefs;
};

}  // namespace SaveFileTesting
