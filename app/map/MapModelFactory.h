#pragma once

#include <memory>

#include "app/audio/IMusicModel.h"
#include "app/audio/ISoundEffectsModel.h"
#include "app/map/IMapModel.h"
#include "app/map/MapDatabases.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/interfaces/IComboSettings.h"
#include "persistence/remote_config/interfaces/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/IHelperIndicatorSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

/// Assembles the floor and service models of one map.
struct MapModelFactory {
    /// Builds every model of the map in dependency order, each hosting its routines on `runner`, and
    /// returns the map model that holds them. The settings, data and services must outlive the model. A
    /// map whose balance lists no customer group settings is an InvalidOperationException.
    static std::unique_ptr<IMapModel> Create(
        IMapDatabases& mapDatabases, MapId mapId, MapData& data,
        const GeneralBalanceSettings& generalBalanceSettings, IGameSpeedSettings& gameSpeedSettings,
        IFastServiceSettings& fastServiceSettings, const MapSettings& settings,
        const MapWaveSettings& waveSettings, IHelperIndicatorSettings& helperIndicatorSettings,
        IComboSettings& comboSettings, ICoroutineRunner& runner, IWalletsProvider& walletsProvider,
        IAnalyticsManager& analyticsManager, IAnalytics& analytics,
        IUpgradableEntityManagerModel& upgradableEntityManager, ::IToastModel& toast,
        ISoundEffectsModel& sfx, IMusicModel& music, ::IPopupManagerModel& popupManager);
};
