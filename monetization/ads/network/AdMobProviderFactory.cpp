/*
 * Builds a complete ad provider from the settings and hands it out as an IAdProvider. The retry
 * limiter is made first because the slot sets borrow it, and its ownership passes to the provider
 * once the sets exist. The main thread wrapper and the settings are statics, so the references
 * kept to them stay valid for every provider made here.
 */
#include "monetization/ads/network/AdMobProviderFactory.h"

#include "foundation/providers/DateTimeProvider.h"
#include "foundation/threading/MainThread.h"
#include "monetization/ads/network/AdCooldown.h"
#include "monetization/ads/network/AdMobAdProvider.h"
#include "monetization/ads/network/AdMobRewardedAd.h"
#include "monetization/ads/network/MobileAdsWrapper.h"
#include "platform/ads/AdNetworkSim.h"

std::unique_ptr<IAdProvider> AdMobProviderFactory::Create(ICoroutineRunner& runner,
                                                          IConnectionVerifier& connectionVerifier,
                                                          IAppTrackingTransparencyModel& att,
                                                          Platform::Ads::AdNetworkSim& network) {
    static Quorvane::Threading::MainThreadWrapper mainThread;
    const auto& settings = AdMobProviderSettings::Instance();
    auto cooldown =
        std::make_unique<AdCooldown>(&runner, settings.AdLoadMaxRetries(), settings.AdLoadRetryCooldown());
    std::map<AdType, std::unique_ptr<RewardedAdProvider>> providers;
    // A format without a main id gets no entry in the map. With neither format configured the map
    // is empty, and a provider is still returned.
    for (AdType type : {AdType::Rewarded, AdType::Interstitial}) {
        std::string id;
        if (!settings.TryGetAdMainId(type, id))
            continue;
        // Both formats use the network's rewarded ads.
        auto factory = [&runner, &settings, &network,
                        type](const std::string& adUnitId) -> std::shared_ptr<IAdMobRewardedAd> {
            return AdMobRewardedAd::Create(network.CreateRewardedAd(adUnitId), type, adUnitId, &runner,
                                           settings, Quorvane::DateTimeProvider::Instance());
        };
        providers[type] =
            std::make_unique<RewardedAdProvider>(type, factory, settings, mainThread, *cooldown);
    }
    // Moving the unique_ptr changes the limiter's owner but not its address, so the references
    // given to the slot sets remain valid.
    return std::make_unique<AdMobAdProvider>(connectionVerifier, std::move(providers), mainThread,
                                             std::make_unique<MobileAdsWrapper>(network.MobileAds()), att,
                                             settings, std::move(cooldown));
}
