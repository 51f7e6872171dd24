#pragma once

#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/IMusicModel.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/context/IGameContextProvider.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "persistence/records/StageManagerData.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageManagerSettings.h"
#include "service/stage/IStageManagerMapModel.h"

class ICoroutineRunner;

/// Builds the session's stage manager with its objective banner and stage factory.
struct StageManagerModelFactory {
    /// `data` is the saved stage record and `runner` the session's routine host; both are required and,
    /// like every other argument, must outlive the model.
    static std::unique_ptr<IStageManagerMapModel> Create(
        StageManagerData* data, IStageManagerSettings& settings,
        IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
        ISoftCurrencyWalletModel& softCurrencyWallet, IEnergyModel& energyModel,
        IGameContextProvider& contextProvider, ICoroutineRunner* runner, IMusicModel& music,
        ISoundEffectsModel& sfx);
};
