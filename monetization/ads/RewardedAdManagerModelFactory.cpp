/*
 * Assembles the placement manager from the session's models: it settles which ad manager to use,
 * gathers the dependencies of the ad model factory and passes both to a new
 * RewardedAdManagerModel. Missing optional inputs are replaced by a static record and event, or by
 * an UnavailableAdManager that the model itself keeps. The caller still has to call Initialize on
 * the result.
 */
#include "monetization/ads/RewardedAdManagerModelFactory.h"

#include "foundation/providers/RandomProvider.h"
#include "monetization/ads/AdModelFactory.h"
#include "monetization/ads/RewardedAdManagerModel.h"
#include "monetization/ads/network/UnavailableAdManager.h"
#include "persistence/remote_config/holders/RemoteClutchAdSettings.h"
#include "persistence/remote_config/holders/RemoteDoubleRewardSettings.h"
#include "persistence/remote_config/holders/RemoteRandomRewardSettings.h"
#include "persistence/remote_config/holders/RemoteStageInterstitialAdSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

namespace {

// Owns what the placements read when the session lends none.
struct Fallbacks {
    RewardedAdManagerData data;
    // Nothing here raises it, so without the session's hook the end of the saga map animations is
    // not signalled.
    Engine::Event<> neverRaised;
};

}  // namespace

std::unique_ptr<IRewardedAdManagerModel> RewardedAdManagerModelFactory::Create(
    RewardedAdManagerData* data, IEnergyModel& energyModel, IStageManagerModel& stageManager,
    IAnalyticsManager& analyticsManager, IWalletsProvider& walletsProvider, IPopupManagerModel& popupManager,
    IShopModel& shop, SessionHooks hooks) {
    // Static, so a reference taken from it below stays valid after Create returns. Calls with null
    // data share the one record.
    static Fallbacks fallbacks;
    std::unique_ptr<IAdManager> unavailable;
    if (hooks.adManager == nullptr)
        unavailable = std::make_unique<UnavailableAdManager>();
    // Refers to the object and not to the unique_ptr, so it stays valid when unavailable is moved
    // into the model.
    IAdManager& adManager = hooks.adManager != nullptr ? *hooks.adManager : *unavailable;
    auto factory = std::make_unique<AdModelFactory>(AdModelFactory::Dependencies{
        .data = data != nullptr ? *data : fallbacks.data,
        .adManager = adManager,
        .energy = energyModel,
        .stageManager = stageManager,
        .analytics = analyticsManager,
        .softCurrencyWallet = walletsProvider.GetSoftCurrencyWallet(MapId::Restaurant1),
        .hardCurrencyWallet = walletsProvider.HardCurrencyWallet(),
        .random = Quorvane::RandomProvider::Instance(),
        .clutchAdSettings = RemoteClutchAdSettings::Instance(),
        .doubleRewardSettings = RemoteDoubleRewardSettings::Instance(),
        .randomRewardSettings = RemoteRandomRewardSettings::Instance(),
        .stageInterstitialAdSettings = RemoteStageInterstitialAdSettings::Instance(),
        .popupManager = popupManager,
        .shop = shop,
        .sagaMapAnimationsFinished = hooks.sagaMapAnimationsFinished != nullptr
                                         ? *hooks.sagaMapAnimationsFinished
                                         : fallbacks.neverRaised,
        .anyTutorialStarted = std::move(hooks.anyTutorialStarted),
        .highestUnlockedRestaurant = std::move(hooks.highestUnlockedRestaurant),
    });
    auto model =
        std::make_unique<RewardedAdManagerModel>(adManager, std::move(factory), hooks.connectionVerifier);
    // Passes null when the session lent a manager. Otherwise the object would be destroyed at the
    // end of this function while the model's adManager reference still pointed at it.
    model->KeepAdManager(std::move(unavailable));
    return model;
}
