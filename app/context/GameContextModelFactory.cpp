#include "app/context/GameContextModelFactory.h"

#include "app/context/GameContextModel.h"

std::unique_ptr<IGameContextModel> GameContextModelFactory::Create(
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
    ::IPopupManagerModel& popupManager) {
    return std::make_unique<GameContextModel>(
        mapDatabases, gameSessionData, data, std::move(generalBalanceSettings), gameSpeedSettings,
        fastServiceSettings, std::move(mapSettings), std::move(waveSettings), helperIndicatorSettings,
        comboSettings, walletsProvider, cameraManager, analyticsManager, analytics, audioModel,
        upgradeHandlerManagerModel, fadeToBlackSceneTransition, applicationPauseNotifier, energy,
        localNotificationManager, toast, popupManager);
}
