#pragma once

#include <map>
#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "persistence/records/IPlayerData.h"
#include "persistence/remote_config/interfaces/progress/IWalletsManagerSettings.h"

/// Every wallet of the player over the saved wallet records: the gem wallet, and a coin wallet per map
/// made with its first coin when the map's wallet is first asked for. A player with no saved coin
/// wallet yet is new and gets the starting gems, silently.
class WalletsManager final : public IWalletsProvider {
public:
    /// Throws ArgumentNullException when the player record holds no gem record.
    WalletsManager(IPlayerData& data, IAnalyticsManager& analyticsManager, IWalletsManagerSettings& settings);

    IHardCurrencyWalletModel& HardCurrencyWallet() override { return *hardCurrencyWallet; }
    ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId mapId) override;
    ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() override {
        return GetSoftCurrencyWallet(activeId);
    }
    void OnGameContextChange(MapId id) override;
    Engine::Event<>& OnActiveSoftCurrencyWalletChange() override { return activeSoftCurrencyWalletChange; }

    /// The gem balance, as the store pipeline reports it.
    int CurrentHC() const { return hardCurrencyWallet->Current(); }
    /// The coin wallets made so far, by map.
    const std::map<MapId, std::unique_ptr<SoftCurrencyWalletModel>>& SoftCurrencyWallet() const {
        return softCurrencyWallets;
    }
    /// The map whose coin wallet is the active one.
    MapId ActiveId() const { return activeId; }

private:
    void CheckInitialHCValue();

    IPlayerData& data;
    IAnalyticsManager& analyticsManager;
    IWalletsManagerSettings& settings;
    std::unique_ptr<HardCurrencyWalletModel> hardCurrencyWallet;
    std::map<MapId, std::unique_ptr<SoftCurrencyWalletModel>> softCurrencyWallets;
    MapId activeId = MapId::Restaurant1;
    Engine::Event<> activeSoftCurrencyWalletChange;
};
