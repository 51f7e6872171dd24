#pragma once

#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/IShopUnlockState.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "floor/orders/IEntityUpgradeHandlerFactory.h"

/// Makes the upgrade handlers of dishes and counter products, paid from the two wallets it is given.
class EntityUpgradeHandlerFactory final : public IEntityUpgradeHandlerFactory {
public:
    /// Every argument must outlive the handlers made.
    EntityUpgradeHandlerFactory(ISoftCurrencyWalletModel& softCurrencyWallet,
                                IHardCurrencyWalletModel& hardCurrencyWallet,
                                IAnalyticsManager& analyticsManager, IShopUnlockState& shop)
        : softCurrencyWallet(softCurrencyWallet),
          hardCurrencyWallet(hardCurrencyWallet),
          analyticsManager(analyticsManager),
          shop(shop) {}
    std::unique_ptr<IEntityUpgradeHandler> Create(UpgradableEntityType type, OrderProductData& data,
                                                  const IOrderProductSettings& settings) override;

private:
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IHardCurrencyWalletModel& hardCurrencyWallet;
    IAnalyticsManager& analyticsManager;
    IShopUnlockState& shop;
};
