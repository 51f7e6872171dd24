#pragma once

#include "engine/core/Task.h"
#include "monetization/ILocalAdsAnalytics.h"

class IAdManager {
public:
    virtual ~IAdManager() = default;
    /// Starts initialising the active ad provider; the caller does not wait.
    virtual Engine::Task<> Initialize() = 0;
    /// Stores the session's local ad counters (null forgets them).
    virtual void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* localAnalytics) = 0;
};
