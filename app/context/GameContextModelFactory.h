#pragma once

#include "app/context/IGameContextModelFactory.h"

/// Makes GameContextModel instances; it has no state.
class GameContextModelFactory final : public IGameContextModelFactory {
public:
    std::unique_ptr<IGameContextModel> Create(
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
        ::IPopupManagerModel& popupManager) override;
};
