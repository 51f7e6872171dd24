#pragma once

// Stand-ins for the GameAnalytics wrapper, the attribution wrappers and the Facebook SDK wrapper; each
// records its making in the start-up journal.

#include "monetization/IAdManager.h"
#include "monetization/IAppTrackingTransparencyModel.h"
#include "online/IAnalyticsManager.h"

class GAManager {
public:
    GAManager();
    void Initialize();
};

class SingularManager {
public:
    /// Reports ad revenue of adRevenueNotifier once the consent is defined.
    SingularManager(IAppTrackingTransparencyModel& att, IAnalyticsManager& analyticsManager,
                    IAdManager& adRevenueNotifier);
    /// Follows the ad revenue and starts the attribution SDK once consent is defined.
    void Initialize();
};

class FacebookManager {
public:
    FacebookManager();
    void Initialize();
};

/// The second attribution wrapper; nothing ever creates it.
class TenjinManager {};
