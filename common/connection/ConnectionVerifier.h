#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class ICoroutineRunner;
class UniqueCoroutine;

/// Internet reachability, re-checked every second of game time, with a change event.
class IConnectionVerifier {
public:
    virtual ~IConnectionVerifier() = default;
    virtual bool HasConnection() const = 0;
    virtual Engine::Event<bool>& OnConnectionStatusChanged() = 0;
    virtual void Initialize() = 0;
};

class ConnectionVerifier final : public IConnectionVerifier {
public:
    explicit ConnectionVerifier(ICoroutineRunner* coroutineRunner);
    ~ConnectionVerifier() override;
    bool HasConnection() const override { return hasConnection; }
    Engine::Event<bool>& OnConnectionStatusChanged() override { return changed; }
    void Initialize() override;

private:
    Engine::Routine Watch();
    std::unique_ptr<UniqueCoroutine> routine;
    std::atomic<bool> hasConnection{false};  // read by remote-config work on worker threads
    Engine::Event<bool> changed;
};

/// A hand-set double for the debug options.
class FakeConnectionVerifier final : public IConnectionVerifier {
public:
    bool HasConnection() const override { return status.load(); }
    Engine::Event<bool>& OnConnectionStatusChanged() override { return changed; }
    void Initialize() override { SetConnectionStatus(true); }
    bool ConnectionStatus() const { return status.load(); }
    /// Stores the value and raises the event every time, even when unchanged.
    void SetConnectionStatus(bool value) {
        status = value;
        changed.Invoke(value);
    }
    void RaiseOnConnectionStatusChanged(bool value) { changed.Invoke(value); }

private:
    std::atomic<bool> status{false};
    Engine::Event<bool> changed;
};
