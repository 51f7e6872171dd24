#pragma once

/// The queue of tapped waiter actions.
class IWaiterInteractionHandler {
public:
    virtual ~IWaiterInteractionHandler() = default;
    /// Accepts taps from now on.
    virtual void Enable() = 0;
    /// Empties the queue and stops accepting taps.
    virtual void Clear() = 0;
    /// Whether taps are accepted.
    virtual bool Enabled() const = 0;
    virtual void Dispose() = 0;
};
