#pragma once

#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/rewards/IInventoryModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "persistence/records/PlayerData.h"
#include "persistence/remote_config/interfaces/progress/IWalletsManagerSettings.h"

/// The player's runtime state over the saved player record: the wallets, the inventory, and the
/// saved purchase, energy, shop and rewarded-ad records handed on to the models that use them.
class Player {
public:
    /// Builds the wallets, then the inventory, then takes the four records from `data`.
    Player(PlayerData& data, IAnalyticsManager& analyticsManager, IWalletsManagerSettings& walletsSettings);

    /// The coin and gem wallets.
    IWalletsProvider& WalletsManager() const { return *walletsManager; }
    /// The held items.
    IInventoryModel& Inventory() const { return *inventory; }
    UserIAPData* IAPData() const { return iapData; }
    EnergyData* Energy() const { return energy; }
    ShopData* Shop() const { return shop; }
    RewardedAdManagerData* RewardedAds() const { return rewardedAds; }

private:
    std::unique_ptr<IWalletsProvider> walletsManager;
    std::unique_ptr<IInventoryModel> inventory;
    UserIAPData* iapData;
    EnergyData* energy;
    ShopData* shop;
    RewardedAdManagerData* rewardedAds;
};
