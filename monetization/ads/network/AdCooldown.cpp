/*
 * Counts retries against a budget and, once it is spent, runs a timer that restores it and raises
 * the expired event.
 */
#include "monetization/ads/network/AdCooldown.h"

AdCooldown::AdCooldown(ICoroutineRunner* runner, int maxRetries, float cooldown)
    : cooldown(cooldown), maxRetries(maxRetries), timer(runner) {}

AdCooldown::~AdCooldown() {
    Dispose();
}

bool AdCooldown::Retry() {
    if (retryCount < maxRetries) {
        ++retryCount;
        return true;
    }
    // Refusals during a running pause do not prolong it.
    if (!timer.IsRunning())
        timer.Start(Timer());
    return false;
}

Engine::Routine AdCooldown::Timer() {
    co_yield Engine::WaitForSeconds{cooldown};
    retryCount = 0;
    expired.Invoke();
}

// A pause cut short here does not raise expired.
void AdCooldown::Reset() {
    retryCount = 0;
    timer.Stop();
}

void AdCooldown::Dispose() {
    timer.Dispose();
}
