#include "app/context/GameContextModelFactory.h"

#include "app/context/GameContextModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "online/ILocalNotificationManager.h"

std::unique_ptr<IGameContextModel> GameContextModelFactory::Create(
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
    ::IPopupManagerModel& popupManager) {
    return std::make_unique<GameContextModel>(
        mapDatabases, gameSessionData, data, std::move(generalBalanceSettings), gameSpeedSettings,
        fastServiceSettings, std::move(mapSettings), std::move(waveSettings), helperIndicatorSettings,
        comboSettings, walletsProvider, cameraManager, analyticsManager, analytics, audioModel,
        upgradeHandlerManagerModel, fadeToBlackSceneTransition, applicationPauseNotifier, energy,
        localNotificationManager, toast, popupManager);
}
