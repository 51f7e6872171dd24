/*
 * Both factories return inert objects: the provider adds nothing to its interface, and the manager
 * owns it without ever calling it. The one thing the manager can be told is which local analytics
 * to point at.
 */
#include "app/standins/AdsStandIns.h"

#include "app/journal/StartupJournal.h"

namespace {
class AdMobProvider final : public IAdProvider {};
}  // namespace

std::unique_ptr<IAdProvider> AdMobProviderFactory::Create(ICoroutineRunner&, IConnectionVerifier&,
                                                          AppTrackingTransparencyModel&) {
    return std::make_unique<AdMobProvider>();
}

std::unique_ptr<IAdManager> AdManagerFactory::Create(ILocalAdsAnalytics* localAnalytics, IAnalyticsManager&,
                                                     AdsAnalyticsSettings, AppTrackingTransparencyModel&,
                                                     std::unique_ptr<IAdProvider> adProvider) {
    auto manager = std::make_unique<AdManagerStandIn>(std::move(adProvider));
    // With a null pointer the hand-over is skipped, so the journal gets "AdManager" from the
    // constructor and no second entry.
    if (localAnalytics != nullptr)
        manager->UpdateLocalAnalyticsInstance(localAnalytics);
    return manager;
}

AdManagerStandIn::AdManagerStandIn(std::unique_ptr<IAdProvider> provider) : provider(std::move(provider)) {
    StartupJournal::Record("AdManager");
}

AdManagerStandIn::~AdManagerStandIn() = default;

Engine::Task<> AdManagerStandIn::Initialize() {
    co_return;
}

void AdManagerStandIn::UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* analytics) {
    // Not owned: the new pointer replaces the earlier one, even with null.
    localAnalytics = analytics;
    StartupJournal::Record("AdManager.UpdateLocalAnalyticsInstance");
}
