#pragma once

#include "engine/core/Event.h"

/// A countdown that a tutorial can hold at a floor.
class ICooldown {
public:
    virtual ~ICooldown() = default;
    /// 0 when unlocked; while above 0 a locked countdown cannot end.
    virtual float CooldownLockedTime() const = 0;
    /// (remaining, total) at each step of a countdown that reports.
    virtual Engine::Event<float, float>& OnCooldownUpdate() = 0;
    /// Stores the absolute value of `time` as the lock.
    virtual void LockCooldown(float time) = 0;
    /// Lifts the lock.
    virtual void UnlockCooldown() = 0;
};
