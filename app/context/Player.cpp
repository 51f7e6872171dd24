/*
 * Builds the player's models over the saved record. The helper functions make each model and then
 * journal it, which lets both steps run inside the constructor's initializer list.
 */
#include "app/context/Player.h"

#include "common/analytics/IAnalyticsManager.h"
#include "common/journal/StartupJournal.h"
#include "economy/rewards/InventoryModel.h"
#include "economy/wallets/WalletsManager.h"

namespace {

std::unique_ptr<IWalletsProvider> MakeWallets(PlayerData& data, IAnalyticsManager& analyticsManager,
                                              IWalletsManagerSettings& walletsSettings) {
    auto wallets = std::make_unique<WalletsManager>(data, analyticsManager, walletsSettings);
    StartupJournal::Record("WalletsManager");
    return wallets;
}

std::unique_ptr<IInventoryModel> MakeInventory(PlayerData& data) {
    auto inventory = std::make_unique<InventoryModel>(data.Inventory());
    StartupJournal::Record("InventoryModel");
    return inventory;
}

}  // namespace

// The members' declaration order fixes this sequence, so the wallets are journaled before the
// inventory. The record pointers are read once: a record replaced in data later is not picked up.
Player::Player(PlayerData& data, IAnalyticsManager& analyticsManager,
               IWalletsManagerSettings& walletsSettings)
    : walletsManager(MakeWallets(data, analyticsManager, walletsSettings)),
      inventory(MakeInventory(data)),
      iapData(data.IAPData()),
      energy(data.Energy()),
      shop(data.Shop()),
      rewardedAds(data.RewardedAds()) {}
