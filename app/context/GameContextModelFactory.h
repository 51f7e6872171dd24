#pragma once

#include "app/context/IGameContextModelFactory.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "online/ILocalNotificationManager.h"
#include "app/camera/ICameraManager.h"
#include "app/shell/FadeToBlackSceneTransition.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

/// Makes GameContextModel instances; it has no state.
class GameContextModelFactory final : public IGameContextModelFactory {
public:
    std::unique_ptr<IGameContextModel> Create(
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
        ::IPopupManagerModel& popupManager) override;
};
