/*
 * Builds a cook together with the handler that runs its upgrades. Create gives the saved entry and
 * the settings to the handler, whose private base wraps them in level adapters, then moves the
 * finished handler into the cook. The wallets, analytics and shop held by the factory go to the
 * handler only, while the coroutine runner and the shared time provider go to the cook itself.
 */
#include "service/kitchen/WorkerModelFactory.h"

#include "economy/upgrades/EntityUpgradeHandler.h"
#include "economy/upgrades/UpgradableEntityData.h"
#include "economy/upgrades/UpgradableEntitySettings.h"
#include "foundation/providers/TimeProvider.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/kitchen/WorkerModel.h"

namespace {

/// A cook's saved entry and settings seen through the level contracts; a base of the handler below, so
/// that they exist before the handler that holds them.
struct WorkerUpgradeContracts {
    WorkerUpgradeContracts(WorkerData& data, const WorkerSettings& settings)
        : savedLevel(data), levelTable(settings) {}
    UpgradableEntityData<WorkerData> savedLevel;
    UpgradableEntitySettings<WorkerSettings> levelTable;
};

// C++ constructs bases in the order listed here, whatever the initializer list says, so
// WorkerUpgradeContracts must stay first: savedLevel and levelTable are passed to the
// EntityUpgradeHandler constructor.
class WorkerUpgradeHandler final : private WorkerUpgradeContracts, public EntityUpgradeHandler {
public:
    WorkerUpgradeHandler(WorkerData& data, const WorkerSettings& settings,
                         ISoftCurrencyWalletModel& softCurrencyWallet,
                         IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
                         IShopModel& shop)
        : WorkerUpgradeContracts(data, settings),
          EntityUpgradeHandler(UpgradableEntityType::Worker, savedLevel, levelTable, softCurrencyWallet,
                               hardCurrencyWallet, analyticsManager, shop) {}
};

}  // namespace

std::unique_ptr<IWorkerModel> WorkerModelFactory::Create(WorkerData& data, const WorkerSettings& settings) {
    auto handler = std::make_unique<WorkerUpgradeHandler>(data, settings, softCurrencyWallet,
                                                          hardCurrencyWallet, analyticsManager, shop);
    return std::make_unique<WorkerModel>(settings, runner, Quorvane::TimeProvider::Instance(),
                                         std::move(handler));
}
