#pragma once

#include <memory>

#include "app/audio/IAudioModel.h"
#include "app/camera/ICameraManager.h"
#include "app/context/IGameContextModel.h"
#include "app/map/MapDatabases.h"
#include "app/startup/IApplicationPauseNotifier.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/interfaces/IComboSettings.h"
#include "persistence/remote_config/interfaces/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/IHelperIndicatorSettings.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "online/ILocalNotificationManager.h"
#include "app/shell/FadeToBlackSceneTransition.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

/// Makes the map contexts of the session.
class IGameContextModelFactory {
public:
    virtual ~IGameContextModelFactory() = default;
    /// A new, not yet initialized context for the map of `data`. Every reference must outlive it.
    virtual std::unique_ptr<IGameContextModel> Create(
        IMapDatabases& mapDatabases, GameSessionData& gameSessionData, GameContextData& data,
        SettingsRef<GeneralBalanceSettings> generalBalanceSettings, IGameSpeedSettings& gameSpeedSettings,
        IFastServiceSettings& fastServiceSettings, SettingsRef<MapSettings> mapSettings,
        SettingsRef<MapWaveSettings> waveSettings, IHelperIndicatorSettings& helperIndicatorSettings,
        IComboSettings& comboSettings, IWalletsProvider& walletsProvider,
        ::ICameraManager& cameraManager, IAnalyticsManager& analyticsManager, IAnalytics& analytics,
        IAudioModel& audioModel, IUpgradableEntityManagerModel& upgradeHandlerManagerModel,
        ::FadeToBlackSceneTransition& fadeToBlackSceneTransition,
        IApplicationPauseNotifier& applicationPauseNotifier, IEnergyModel& energy,
        ILocalNotificationManager& localNotificationManager, ::IToastModel& toast,
        ::IPopupManagerModel& popupManager) = 0;
};
