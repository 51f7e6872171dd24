#include "app/context/Player.h"

#include "app/journal/StartupJournal.h"
#include "app/standins/EconomyStandIns.h"
#include "economy/wallets/WalletsManager.h"
#include "online/IAnalyticsManager.h"

namespace {

std::unique_ptr<IWalletsProvider> MakeWallets(PlayerData& data, IAnalyticsManager& analyticsManager,
                                              IWalletsManagerSettings& walletsSettings) {
    auto wallets = std::make_unique<WalletsManager>(data, analyticsManager, walletsSettings);
    StartupJournal::Record("WalletsManager");
    return wallets;
}

}  // namespace

Player::Player(PlayerData& data, IAnalyticsManager& analyticsManager,
               IWalletsManagerSettings& walletsSettings)
    : walletsManager(MakeWallets(data, analyticsManager, walletsSettings)),
      inventory(std::make_unique<StandIns::InventoryModel>(data.Inventory())),
      iapData(data.IAPData()),
      energy(data.Energy()),
      shop(data.Shop()),
      rewardedAds(data.RewardedAds()) {}
