/*
 * Gives callers an ad manager through one static call that names only interfaces, so they need not
 * include the concrete manager or its session.
 */
#pragma once

#include <memory>

#include "common/analytics/ILocalAdsAnalytics.h"
#include "common/analytics/IRemoteAdsAnalytics.h"
#include "monetization/AdsAnalyticsSettings.h"
#include "monetization/IAdManager.h"
#include "monetization/IAdProvider.h"
#include "monetization/IAppTrackingTransparencyModel.h"

// Holds no state, so no instance is needed. The provider's ownership goes in with Create and the
// manager's ownership comes out.
class AdManagerFactory {
public:
    /// The ad manager over the provider, relaying the application's pause; localAnalytics may be null.
    static std::unique_ptr<IAdManager> Create(ILocalAdsAnalytics* localAnalytics,
                                              IRemoteAdsAnalytics& remoteAnalytics,
                                              AdsAnalyticsSettings settings,
                                              IAppTrackingTransparencyModel& att,
                                              std::unique_ptr<IAdProvider> adProvider);
};
