#pragma once

#include <functional>
#include <memory>

#include "common/stage/IStageManagerModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "monetization/IShopModel.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "monetization/ads/network/IAdManager.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "ui/shell/IPopupManagerModel.h"

class IAnalyticsManager;
class IConnectionVerifier;

/// Builds the session's placement manager over the process's ad manager, not yet initialized.
struct RewardedAdManagerModelFactory {
    /// What the session hands over besides its models.
    struct SessionHooks {
        /// The process's ad manager; null gives placements whose ads are never ready.
        IAdManager* adManager = nullptr;
        /// Null: always connected.
        IConnectionVerifier* connectionVerifier = nullptr;
        /// Raised at the end of the saga map's post-stage animations, before its popups are triggered.
        Engine::Event<>* sagaMapAnimationsFinished = nullptr;
        std::function<bool()> anyTutorialStarted;
        std::function<int()> highestUnlockedRestaurant;
    };

    /// `data` may be null (a record at 0 is kept by the model then); everything else must outlive it.
    static std::unique_ptr<IRewardedAdManagerModel> Create(
        RewardedAdManagerData* data, IEnergyModel& energyModel, IStageManagerModel& stageManager,
        IAnalyticsManager& analyticsManager, IWalletsProvider& walletsProvider,
        IPopupManagerModel& popupManager, IShopModel& shop, SessionHooks hooks);
};
