#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/routines/ICoroutineRunner.h"

/// Runs at most one routine of its owner at a time: starting a routine stops the previous one.
class UniqueCoroutine {
public:
    UniqueCoroutine();
    explicit UniqueCoroutine(ICoroutineRunner* runner);
    ~UniqueCoroutine();
    UniqueCoroutine(const UniqueCoroutine&) = delete;
    UniqueCoroutine& operator=(const UniqueCoroutine&) = delete;

    /// Makes a holder on the host and starts the routine.
    static std::unique_ptr<UniqueCoroutine> StartNew(ICoroutineRunner* runner, Engine::Routine routine);

    /// Stops the running routine and starts this one. Without a live host it throws
    /// InvalidOperationException "Runner instance is not set. Used to be: " + the last host's name.
    void Start(Engine::Routine routine);
    void Start(std::shared_ptr<Engine::IEnumerator> routine);
    /// Stops the running routine; nothing when there is no live host or no routine.
    void Stop();
    /// Stops the routine on the old host, then takes the new one.
    void Setup(ICoroutineRunner* runner);
    /// Takes the new host without stopping anything.
    void SetRunner(ICoroutineRunner* runner);
    /// Stops, then forgets the routine handle and the host.
    void Dispose();

    bool IsRunning() const { return core->instance != nullptr || isStartingNewCoroutine; }
    /// A host is set; a destroyed host still counts.
    bool IsRunnerSet() const { return runner != nullptr; }
    const Engine::Coroutine& CoroutineInstance() const { return core->instance; }
    ICoroutineRunner* CoroutineRunner() const { return runner; }

    /// Raised when the latest started routine runs to its end (never for a stopped one).
    Engine::Event<>& OnCoroutineFullyExecuted() { return core->fullyExecuted; }

private:
    // Shared with the routine wrappers, so a wrapper that outlives its holder stays harmless.
    struct Core {
        Engine::Event<> fullyExecuted;
        // Counts the starts; a routine whose number is no longer the latest ends silently.
        std::uint64_t activeRoutineId = 0;
        Engine::Coroutine instance;
    };
    class Wrapper;

    bool RunnerAlive() const;

    std::shared_ptr<Core> core = std::make_shared<Core>();
    bool isStartingNewCoroutine = false;
    ICoroutineRunner* runner = nullptr;
    std::shared_ptr<Engine::ObjectLife> runnerLife;
    std::string name;
};
