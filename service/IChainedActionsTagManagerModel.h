#pragma once

/// The tags of the queued waiter actions.
class IChainedActionsTagManagerModel {
public:
    virtual ~IChainedActionsTagManagerModel() = default;
    /// Starts following the waiter's action queue.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
