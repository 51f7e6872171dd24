/*
 * Rations the repeats of a failing action: Retry spends the budget, Reset refills it at once, and
 * the timer refills it after a pause.
 */
#pragma once

#include <memory>

#include "foundation/routines/UniqueCoroutine.h"
#include "monetization/ads/network/IAdCooldown.h"

class ICoroutineRunner;

/// Allows `maxRetries` immediate retries, then pauses for `cooldown` seconds before the budget returns.
class AdCooldown final : public IAdCooldown {
public:
    AdCooldown(ICoroutineRunner* runner, int maxRetries, float cooldown);
    ~AdCooldown() override;
    Engine::Event<>& OnCooldownExpired() override { return expired; }
    void Reset() override;
    bool Retry() override;
    void Dispose() override;
    bool Paused() const { return timer.IsRunning(); }

private:
    Engine::Routine Timer();

    float cooldown;
    int maxRetries;
    UniqueCoroutine timer;
    // Retries granted since the last refill; Retry does not raise it beyond maxRetries.
    int retryCount = 0;
    Engine::Event<> expired;
};
