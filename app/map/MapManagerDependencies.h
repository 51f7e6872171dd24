/*
 * Bundles by reference the databases, wallets, balance settings, analytics, audio and shell
 * services needed to assemble a map. It owns nothing, and its reference members must be bound when
 * it is created and cannot be rebound later. The three balance records come as SettingsRef,
 * whereas MapModelDependencies takes them as plain const references.
 */
#pragma once

#include "app/map/IMapSessionServices.h"
#include "app/map/MapDatabases.h"
#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/IAudioModel.h"
#include "common/camera/ICameraManager.h"
#include "economy/wallets/IWalletsProvider.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/restaurant/IComboSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "service/kitchen/IWorkerEntityManagerModel.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

/// The services and settings a map manager assembles its map from; all of them must outlive it.
struct MapManagerDependencies {
    IMapDatabases& mapDatabases;
    IWalletsProvider& walletsProvider;
    SettingsRef<GeneralBalanceSettings> generalBalanceSettings;
    IGameSpeedSettings& gameSpeedSettings;
    IFastServiceSettings& fastServiceSettings;
    SettingsRef<MapSettings> mapSettings;
    SettingsRef<MapWaveSettings> waveSettings;
    IHelperIndicatorSettings& helperIndicatorSettings;
    IComboSettings& comboSettings;
    ::ICameraManager& cameraManager;
    IAnalyticsManager& analyticsManager;
    IAnalytics& analytics;
    IAudioModel& audioModel;
    // The same interface that MapModelDependencies carries under the name upgradableEntityManager.
    IWorkerEntityManagerModel& upgradeHandlerManagerModel;
    ::IToastModel& toast;
    ::IPopupManagerModel& popupManager;
    // Held as const, so only the const operations of the session services can be called through
    // it.
    const IMapSessionServices& sessionServices;
};
