#pragma once

// The stand-in of the item-earned queue: it keeps only what the session and the player call, and records
// its making in the start-up journal.

#include <map>
#include <memory>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "common/journal/StartupJournal.h"
#include "common/stage/IStageManagerModel.h"
#include "common/time/IDateTimeProvider.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/upgrades/EntityUpgradeHandlerFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "floor/IOrderProductModel.h"
#include "monetization/IShopModel.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "service/IWorkerModel.h"
#include "service/IWorkerModelFactory.h"

class ICoroutineRunner;

namespace StandIns {}  // namespace StandIns
