#pragma once

/// The penguin waiter.
class IWaiterModel {
public:
    virtual ~IWaiterModel() = default;
    /// Announces the stage's start.
    virtual void NewStageSetup() = 0;
    /// Empties the tray and resets the waiter.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
