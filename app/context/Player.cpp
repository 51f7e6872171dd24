#include "app/context/Player.h"

#include "app/standins/EconomyStandIns.h"
#include "online/IAnalyticsManager.h"

Player::Player(PlayerData& data, IAnalyticsManager& analyticsManager,
               IWalletsManagerSettings& walletsSettings)
    : walletsManager(std::make_unique<StandIns::WalletsManager>(data, analyticsManager, walletsSettings)),
      inventory(std::make_unique<StandIns::InventoryModel>(data.Inventory())),
      iapData(data.IAPData()),
      energy(data.Energy()),
      shop(data.Shop()),
      rewardedAds(data.RewardedAds()) {}
