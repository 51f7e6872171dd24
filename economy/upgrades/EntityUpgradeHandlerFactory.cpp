#include "economy/upgrades/EntityUpgradeHandlerFactory.h"

#include "economy/upgrades/EntityUpgradeHandler.h"
#include "economy/upgrades/UpgradableEntityData.h"
#include "economy/upgrades/UpgradableEntitySettings.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

namespace {

/// A product's saved entry and settings seen through the level contracts; a base of the handler below,
/// so that they exist before the handler that holds them.
struct ProductUpgradeContracts {
    ProductUpgradeContracts(OrderProductData& data, const IOrderProductSettings& settings)
        : savedLevel(data), levelTable(settings) {}
    UpgradableEntityData<OrderProductData> savedLevel;
    UpgradableEntitySettings<IOrderProductSettings> levelTable;
};

/// A handler that owns the contracts over its product's entry and settings.
class ProductUpgradeHandler final : private ProductUpgradeContracts, public EntityUpgradeHandler {
public:
    ProductUpgradeHandler(UpgradableEntityType type, OrderProductData& data,
                          const IOrderProductSettings& settings, ISoftCurrencyWalletModel& softCurrencyWallet,
                          IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
                          IShopUnlockState& shop)
        : ProductUpgradeContracts(data, settings),
          EntityUpgradeHandler(type, savedLevel, levelTable, softCurrencyWallet, hardCurrencyWallet,
                               analyticsManager, shop) {}
};

}  // namespace

std::unique_ptr<IEntityUpgradeHandler> EntityUpgradeHandlerFactory::Create(
    UpgradableEntityType type, OrderProductData& data, const IOrderProductSettings& settings) {
    return std::make_unique<ProductUpgradeHandler>(type, data, settings, softCurrencyWallet,
                                                   hardCurrencyWallet, analyticsManager, shop);
}
