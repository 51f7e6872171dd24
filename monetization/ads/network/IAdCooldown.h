#pragma once

#include "engine/core/Event.h"

/// The shared limiter of load retries.
class IAdCooldown {
public:
    virtual ~IAdCooldown() = default;
    /// Raised when a pause ends.
    virtual Engine::Event<>& OnCooldownExpired() = 0;
    /// Gives the whole budget back and cancels a running pause.
    virtual void Reset() = 0;
    /// True when a retry may start at once; false starts (or keeps) the pause.
    virtual bool Retry() = 0;
    virtual void Dispose() = 0;
};
