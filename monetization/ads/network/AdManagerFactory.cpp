/*
 * Builds the concrete AdManager with a new PausableSession as its pause source, so callers need to
 * know neither class; moving adProvider in makes the manager its owner, and the manager disposes
 * it along with itself.
 */
#include "monetization/ads/network/AdManagerFactory.h"

#include "monetization/ads/network/AdManager.h"
#include "monetization/ads/network/PausableSession.h"

std::unique_ptr<IAdManager> AdManagerFactory::Create(ILocalAdsAnalytics* localAnalytics,
                                                     IRemoteAdsAnalytics& remoteAnalytics,
                                                     AdsAnalyticsSettings settings,
                                                     IAppTrackingTransparencyModel& att,
                                                     std::unique_ptr<IAdProvider> adProvider) {
    return std::make_unique<AdManager>(std::make_unique<PausableSession>(), std::move(adProvider),
                                       localAnalytics, remoteAnalytics, std::move(settings), att);
}
