#pragma once

#include "common/analytics/IAnalyticsManager.h"
#include "economy/upgrades/IUpgradableEntityData.h"
#include "economy/upgrades/IUpgradableEntitySettings.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/IShopUnlockState.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "floor/orders/IEntityUpgradeHandler.h"

/// The level rules of one cook, dish or appliance: checks whether the next level can be paid for, takes
/// the payment and raises the level. The level is never copied: every read and write goes to `data`, so
/// the saved record is always current.
class EntityUpgradeHandler : public IEntityUpgradeHandler {
public:
    /// Every argument must outlive the handler.
    EntityUpgradeHandler(UpgradableEntityType type, IUpgradableEntityData& data,
                         const IUpgradableEntitySettings& settings,
                         ISoftCurrencyWalletModel& softCurrencyWallet,
                         IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
                         IShopUnlockState& shop);
    EntityUpgradeHandler(const EntityUpgradeHandler&) = delete;
    EntityUpgradeHandler& operator=(const EntityUpgradeHandler&) = delete;

    Engine::Event<int, int>& OnLevelChange() override { return levelChange; }
    Engine::Event<>& OnUpgrade() override { return upgrade; }
    int Level() const override { return data.Level(); }
    int MaxLevel() const override { return settings.MaxLevel(); }
    int UpgradeSCCost() const override;
    int UpgradeHCCost() const override;
    bool CanUpgrade() const override;
    UpgradableEntityType Type() const override { return type; }
    bool IsRewardAdAvailable() const override;
    /// A saved level above MaxLevel (a save made with a longer table) becomes MaxLevel, one below 0 becomes
    /// 0, in the save too; then SetLevel with it.
    void Initialize() override;
    bool Upgrade(UpgradableEntityRewardType type) override;
    /// False at or above MaxLevel whatever the type; a currency needs a price of at least 1 that its wallet
    /// covers, a rewarded ad the next level's permission, ShopUnlocked an open shop.
    bool CanUpgradeUsing(UpgradableEntityRewardType type) const override;
    void SetLevel(int targetLevel) override;
    /// SetLevel(Level + 1) (which throws at MaxLevel), then OnUpgrade, then the analytics report.
    void UpgradeLevel() override;
    /// The level is below MaxLevel.
    bool HasAvailableLevels() const { return Level() < MaxLevel(); }

private:
    /// The entry of the next level; null at MaxLevel or when the table has no such entry.
    const IUpgradableLevelSettings* NextLevel() const;

    UpgradableEntityType type;
    IUpgradableEntityData& data;
    const IUpgradableEntitySettings& settings;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IHardCurrencyWalletModel& hardCurrencyWallet;
    IAnalyticsManager& analyticsManager;
    IShopUnlockState& shop;
    Engine::Event<int, int> levelChange;
    Engine::Event<> upgrade;
};
