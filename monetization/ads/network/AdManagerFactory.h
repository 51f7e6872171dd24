/*
 * Lets callers create an ad manager while depending on the IAdManager interface instead of the
 * concrete class.
 */
#pragma once

#include <memory>

#include "common/analytics/ILocalAdsAnalytics.h"
#include "common/analytics/IRemoteAdsAnalytics.h"
#include "monetization/ads/network/AdsAnalyticsSettings.h"
#include "monetization/ads/network/IAdManager.h"
#include "monetization/ads/network/IAdProvider.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"

// Holds no state. The caller owns the returned manager and must keep remoteAnalytics and att alive
// for as long as it exists.
class AdManagerFactory {
public:
    /// The ad manager over the provider, relaying the application's pause; localAnalytics may be null.
    static std::unique_ptr<IAdManager> Create(ILocalAdsAnalytics* localAnalytics,
                                              IRemoteAdsAnalytics& remoteAnalytics,
                                              AdsAnalyticsSettings settings,
                                              IAppTrackingTransparencyModel& att,
                                              std::unique_ptr<IAdProvider> adProvider);
};
