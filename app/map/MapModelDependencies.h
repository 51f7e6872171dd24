/*
 * Carries the settings, saved data and services from which MapModelFactory::Create builds one map.
 * The balance records are plain references here, so the objects behind them must stay in place for
 * as long as the map model lives.
 */
#pragma once

#include "app/map/MapDatabases.h"
#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/IMusicModel.h"
#include "common/audio/ISoundEffectsModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/interfaces/restaurant/IComboSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "service/kitchen/IWorkerEntityManagerModel.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

/// What the models of one map are built from; all of it must outlive the map model.
struct MapModelDependencies {
    IMapDatabases& mapDatabases;
    MapId mapId;
    // Mutable, and still the owner of its Workshop record: the kitchen is given only a raw pointer
    // to it.
    MapData& data;
    const GeneralBalanceSettings& generalBalanceSettings;
    IGameSpeedSettings& gameSpeedSettings;
    IFastServiceSettings& fastServiceSettings;
    // Its customer manager settings must list at least one customer group entry, or Create throws.
    const MapSettings& settings;
    const MapWaveSettings& waveSettings;
    IHelperIndicatorSettings& helperIndicatorSettings;
    IComboSettings& comboSettings;
    ICoroutineRunner& runner;
    // Asked for the active soft currency wallet once, during assembly.
    IWalletsProvider& walletsProvider;
    IAnalyticsManager& analyticsManager;
    IAnalytics& analytics;
    // Shared by the dishes, the workers and the upgrade menu.
    IWorkerEntityManagerModel& upgradableEntityManager;
    ::IToastModel& toast;
    ISoundEffectsModel& sfx;
    IMusicModel& music;
    ::IPopupManagerModel& popupManager;
};
