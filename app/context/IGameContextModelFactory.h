#pragma once

#include <memory>

#include "app/audio/IAudioModel.h"
#include "app/camera/ICameraManager.h"
#include "app/context/IGameContextModel.h"
#include "app/map/MapDatabases.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/OnlineStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/startup/IApplicationPauseNotifier.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/interfaces/IComboSettings.h"
#include "persistence/remote_config/interfaces/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/IHelperIndicatorSettings.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"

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
        IComboSettings& comboSettings, StandIns::IWalletsProvider& walletsProvider,
        ::ICameraManager& cameraManager, IAnalyticsManager& analyticsManager, StandIns::IAnalytics& analytics,
        IAudioModel& audioModel, StandIns::IUpgradableEntityManagerModel& upgradeHandlerManagerModel,
        ::FadeToBlackSceneTransition& fadeToBlackSceneTransition,
        IApplicationPauseNotifier& applicationPauseNotifier, StandIns::IEnergyModel& energy,
        StandIns::ILocalNotificationManager& localNotificationManager, ::IToastModel& toast,
        ::IPopupManagerModel& popupManager) = 0;
};
