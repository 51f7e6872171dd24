#pragma once

// Stand-ins for the ad provider and the ad manager: no ad is ever loaded; the manager records its
// making and its local-analytics hand-over in the start-up journal.

#include <memory>

#include "app/standins/ConsentStandIns.h"
#include "engine/core/Task.h"
#include "monetization/AdsAnalyticsSettings.h"
#include "monetization/IAdManager.h"
#include "monetization/IAdProvider.h"
#include "monetization/ILocalAdsAnalytics.h"
#include "online/IAnalyticsManager.h"

class ICoroutineRunner;
class IConnectionVerifier;

class AdMobProviderFactory {
public:
    /// The ad network's provider, retrying on the runner and waiting for the connection.
    static std::unique_ptr<IAdProvider> Create(ICoroutineRunner& runner,
                                               IConnectionVerifier& connectionVerifier,
                                               AppTrackingTransparencyModel& att);
};

class AdManagerFactory {
public:
    /// The ad manager over the provider; localAnalytics may be null.
    static std::unique_ptr<IAdManager> Create(ILocalAdsAnalytics* localAnalytics,
                                              IAnalyticsManager& remoteAnalytics,
                                              AdsAnalyticsSettings settings,
                                              AppTrackingTransparencyModel& att,
                                              std::unique_ptr<IAdProvider> adProvider);
};

class AdManagerStandIn final : public IAdManager {
public:
    explicit AdManagerStandIn(std::unique_ptr<IAdProvider> provider);
    ~AdManagerStandIn() override;
    Engine::Task<> Initialize() override;
    void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* localAnalytics) override;
    ILocalAdsAnalytics* LocalAnalytics() const { return localAnalytics; }

private:
    std::unique_ptr<IAdProvider> provider;
    ILocalAdsAnalytics* localAnalytics = nullptr;
};
