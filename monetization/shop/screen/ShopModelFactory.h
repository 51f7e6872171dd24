#pragma once

#include <memory>

#include "common/time/DailyResetProvider.h"
#include "monetization/IShopModel.h"

class IAnalyticsManager;
class IConnectionVerifier;
class IIAPManagerModel;
class IItemEarnedModel;
class IPopupManagerModel;
class IRewardManagerModel;
class IStageManagerModel;
class IWalletsProvider;
struct ShopData;

/// Builds the session's shop with its gem packs and daily deals.
struct ShopModelFactory {
    /// Every reference must outlive the shop; the connection verifier may be null.
    static std::unique_ptr<IShopModel> Create(IIAPManagerModel& iapManager,
                                              IAnalyticsManager& analyticsManager,
                                              IConnectionVerifier* connectionVerifier,
                                              IRewardManagerModel& rewardManager, IWalletsProvider& wallets,
                                              IItemEarnedModel& itemEarnedFeedback,
                                              std::unique_ptr<IResetProvider> dailyReset,
                                              IStageManagerModel& stageManager, ShopData& data,
                                              IPopupManagerModel& popupManager);
};
