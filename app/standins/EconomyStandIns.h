#pragma once

// Stand-ins for the economy and progression models: the upgradable-entity manager, the energy refill by gems
// and the item-earned queue. Each keeps only what the session and the player call, and records its making and
// disposal in the start-up journal.

#include <map>
#include <memory>
#include <vector>

#include "app/journal/StartupJournal.h"
#include "app/session/IDateTimeProvider.h"
#include "economy/energy/IEnergyHardCurrencyModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/upgrades/EntityUpgradeHandlerFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "floor/IOrderProductModel.h"
#include "monetization/IShopModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/interfaces/IEnergySettings.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"
#include "persistence/remote_config/interfaces/IRestaurantManagerSettings.h"
#include "service/IStageManagerModel.h"
#include "service/IWorkerModel.h"
#include "service/IWorkerModelFactory.h"

class ICoroutineRunner;

namespace StandIns {

class EnergyHardCurrencyModel final : public IEnergyHardCurrencyModel {
public:
    EnergyHardCurrencyModel(EnergyData* data, IEnergyModel& energy, IHardCurrencyWalletModel& wallet,
                            IEnergySettings& settings, IShopModel& shop);
};

/// The item-earned popups as a queue of what was earned, oldest first.
class ItemEarnedModel final : public IItemEarnedModel {
public:
    struct Entry {
        std::optional<CurrencyInfo> currency;
        int energy = 0;
        bool operator==(const Entry&) const = default;
    };
    ItemEarnedModel() { StartupJournal::Record("ItemEarnedModel"); }
    void Show(const CurrencyInfo& currency) override { queued.push_back({currency, 0}); }
    void ShowEnergy(int amount) override { queued.push_back({std::nullopt, amount}); }
    const std::vector<Entry>& Queued() const { return queued; }

private:
    std::vector<Entry> queued;
};

}  // namespace StandIns
