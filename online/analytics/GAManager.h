#pragma once

#include <memory>

class ICoroutineRunner;

/// Starts the GameAnalytics SDK one frame after it is asked, on the given routine host.
class GAManager {
public:
    /// `runner` hosts the delayed start; none is the global routine host.
    explicit GAManager(ICoroutineRunner* runner = nullptr);
    /// Asks for the SDK's start at the next frame.
    void Initialize();
    /// Whether the SDK has started.
    bool Started() const { return *started; }

private:
    ICoroutineRunner* runner;
    /// Shared with the delayed start, which may run after the manager is gone.
    std::shared_ptr<bool> started = std::make_shared<bool>(false);
};
