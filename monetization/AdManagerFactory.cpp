/*
 * Assembles an ad manager from a new pausable session and the caller's provider, analytics,
 * settings and consent model, and returns it as its interface.
 */
#include "monetization/AdManagerFactory.h"

#include "monetization/AdManager.h"
#include "monetization/PausableSession.h"

std::unique_ptr<IAdManager> AdManagerFactory::Create(ILocalAdsAnalytics* localAnalytics,
                                                     IRemoteAdsAnalytics& remoteAnalytics,
                                                     AdsAnalyticsSettings settings,
                                                     IAppTrackingTransparencyModel& att,
                                                     std::unique_ptr<IAdProvider> adProvider) {
    // The session and the provider are handed over for good, while both analytics and the consent
    // model stay the caller's.
    return std::make_unique<AdManager>(std::make_unique<PausableSession>(), std::move(adProvider),
                                       localAnalytics, remoteAnalytics, std::move(settings), att);
}
