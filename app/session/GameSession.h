#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioModel.h"
#include "app/camera/ICameraManager.h"
#include "app/context/GameBalance.h"
#include "app/context/IGameContextModel.h"
#include "app/context/IGameContextModelFactory.h"
#include "app/context/IGameContextProvider.h"
#include "app/context/Player.h"
#include "app/options/GameSettingsModel.h"
#include "app/session/PauseHandlerModel.h"
#include "app/session/SessionUIServices.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/OnlineStandIns.h"
#include "app/standins/ProcessServices.h"
#include "app/standins/SettingsStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/ShopStandIns.h"
#include "app/standins/StageStandIns.h"
#include "app/standins/WorldStandIns.h"
#include "app/startup/IApplicationPauseNotifier.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/IPersistence.h"
#include "persistence/autosave/PersistenceManagerModel.h"

namespace Engine {
class GameObject;
}
class CoroutineRunner;

/// The composition root of one play session: it loads the balance and the save, builds every feature
/// model, manager, controller and view in a fixed order, activates the saved map through a map
/// context, and on termination disposes what it built in a fixed order. `Current` and the getters are
/// the service locator through which the rest of the game reaches the shared models; each getter is
/// null until its step has run.
class GameSession final : public IGameContextProvider {
public:
    /// Keeps the inputs for the session's life (each pointer must outlive the session) and makes the
    /// kept-alive scene object "GameSession" whose routine host the session's models use.
    GameSession(std::unique_ptr<IGameContextModelFactory> gameContextModelFactory,
                std::unique_ptr<StandIns::ISessionTimeModelFactory> sessionTimeModelFactory,
                IPersistence* persistence, IAnalyticsManager* analyticsManager, FirebaseManager* firebase,
                GameSettingsModel* gameSettings, IApplicationPauseNotifier* pauseNotifier, ::User* user,
                SemanticVersion version, AppTrackingTransparencyManager* appTrackingTransparencyManager);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The application's session, or null between a reload's termination and the next session.
    static GameSession* Current();
    /// Raised once per session, right after the saved map context has been requested.
    static Engine::Event<>& OnGameSessionInitialized() { return gameSessionInitialized; }

    /// Loads and builds everything; completes without error even when a step fails (the failure is
    /// logged with the step it stopped in, and what was built stays in place).
    Engine::Task<> Initialize();
    /// Disposes the session's parts in a fixed order and destroys its scene object; parts that were
    /// never built are skipped. Once only.
    void Terminate();
    bool Terminated() const { return terminated; }
    /// The session's kept-alive root object, under which its views live; null once destroyed.
    Engine::GameObject* SessionObject() const { return sessionObject.Get(); }

    /// Runs the routine on the session's host; an empty handle once the host is gone.
    Engine::Coroutine StartCoroutine(Engine::Routine routine);
    /// Stops a routine of the session's host; an empty handle is ignored.
    void StopCoroutine(const Engine::Coroutine& handle);

    // IGameContextProvider
    IGameContextModel* ActiveContext() const override { return activeContext.get(); }
    Engine::Event<>& OnGameContextChange() override { return gameContextChange; }
    Engine::Event<>& OnGameContextInitialized() override { return gameContextInitialized; }
    void ChangeGameContext(MapId id) override;

    ::CoroutineRunner* CoroutineRunner() const { return coroutineRunner.Get(); }
    IGameBalance* GameBalance() const { return gameBalance.get(); }
    StandIns::CatalogModel* ItemCatalog() const { return itemCatalog.get(); }
    StandIns::Analytics* Analytics() const { return analytics.get(); }
    ::Player* Player() const { return player.get(); }
    /// The save's record of every map context; null before the model step.
    const std::map<MapId, GameContextData>* AllGameData() const { return allGameData; }
    ::UIManager* UIManager() const { return uiManager.get(); }
    StandIns::IAPManager* IAPManager() const { return iapManager.get(); }
    ::AudioModel* AudioModel() const { return audioModel.get(); }
    ::IPopupManagerModel* PopupManager() const { return popupManager.get(); }
    IPauseHandlerModel* PauseHandler() const { return pauseHandler.get(); }
    StandIns::IEnergyModel* EnergyModel() const { return energyModel.get(); }
    StandIns::IRewardManagerModel* RewardManager() const { return rewardManager.get(); }
    StandIns::IStageManagerModel* StageManager() const { return stageManager.get(); }
    StandIns::IShopModel* ShopModel() const { return shopModel.get(); }
    StandIns::IUpgradableEntityManagerModel* UpgradableEntityManager() const {
        return upgradableEntityManager.get();
    }
    ::IToastModel* ToastModel() const { return toastModel.get(); }
    StandIns::ICompanionModel* CompanionModel() const { return companionModel.get(); }
    ::ICameraManager* CameraManager() const { return cameraManager.get(); }
    StandIns::TutorialView* TutorialView() const { return tutorialView.Get(); }
    StandIns::ISagaMapManager* SagaManager() const { return sagaManager.get(); }
    StandIns::IRateUsModel* RateUsModel() const { return rateUsModel.get(); }
    StandIns::ILocalNotificationPopupModel* LocalNotificationPopup() const {
        return localNotificationPopup.get();
    }
    StandIns::ILocalNotificationManager* LocalNotificationManager() const {
        return localNotificationManager.get();
    }
    StandIns::INotificationPermissionRequestModel* LocalNotificationPermissionRequest() const {
        return localNotificationPermissionRequest.get();
    }
    StandIns::CloudSaveManager* CloudSaveManager() const { return cloudSaveManager.get(); }
    PersistenceManagerModel* PersistenceManager() const { return persistenceManager.get(); }
    ::ToastController* ToastController() const { return toastController.get(); }
    StandIns::ITutorialModel* TutorialModel() const { return tutorialModel.get(); }
    StandIns::TutorialController* TutorialController() const { return tutorialController.get(); }
    ::CloseGamePopupManager* CloseGamePopupManager() const { return closeGamePopupManager.get(); }
    StandIns::IRewardedAdManagerModel* RewardedAdManager() const { return rewardedAdManager.get(); }
    StandIns::IEnergyHardCurrencyModel* EnergyHCModel() const { return energyHCModel.get(); }
    IGameSettingsModel* GameSettings() const { return gameSettings; }
    /// The saved active map id; Restaurant1 before the save is loaded.
    MapId ActiveMapId() const { return sessionData != nullptr ? sessionData->ActiveMapId : DefaultId(); }
    /// The map whose wallet pays for every restaurant: always Restaurant1.
    static constexpr MapId DefaultId() { return MapId::Restaurant1; }

private:
    static Engine::Task<std::unique_ptr<::GameBalance>> LoadBalanceAndSaveOnWorker(IPersistence* persistence,
                                                                                   SemanticVersion version);
    void RequireServices() const;
    void InitializeModels();
    void InstantiateSceneObjects();
    void CompleteInitialization();
    void InitializeGame();
    void HandleContextInitialized();
    ::FadeToBlackSceneTransition& Fade() const;
    static void LogFailure(const std::string& step, const std::exception& error);

    static inline Engine::Event<> gameSessionInitialized;

    std::unique_ptr<IGameContextModelFactory> gameContextModelFactory;
    std::unique_ptr<StandIns::ISessionTimeModelFactory> sessionTimeModelFactory;
    IPersistence* persistence;
    IAnalyticsManager* analyticsManager;
    FirebaseManager* firebase;
    GameSettingsModel* gameSettings;
    IApplicationPauseNotifier* pauseNotifier;
    ::User* user;
    SemanticVersion version;
    AppTrackingTransparencyManager* attManager;
    Engine::Weak<Engine::GameObject> sessionObject;
    Engine::Weak<::CoroutineRunner> coroutineRunner;

    // Declared in the order they are built, so that whatever is left is released in reverse.
    std::unique_ptr<::GameBalance> gameBalance;
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> saveFile;
    GameSessionData* sessionData = nullptr;
    std::unique_ptr<StandIns::CatalogModel> itemCatalog;
    std::unique_ptr<StandIns::Analytics> analytics;
    std::unique_ptr<::Player> player;
    const std::map<MapId, GameContextData>* allGameData = nullptr;
    std::unique_ptr<::UIManager> uiManager;
    std::unique_ptr<StandIns::IAPManager> iapManager;
    std::shared_ptr<AudioData> audioData;
    std::unique_ptr<::AudioModel> audioModel;
    std::unique_ptr<::IPopupManagerModel> popupManager;
    std::unique_ptr<PauseHandlerModel> pauseHandler;
    std::unique_ptr<StandIns::IEnergyModel> energyModel;
    std::unique_ptr<StandIns::IRewardManagerModel> rewardManager;
    std::unique_ptr<StandIns::IStageManagerModel> stageManager;
    std::unique_ptr<StandIns::IShopModel> shopModel;
    std::unique_ptr<StandIns::IUpgradableEntityManagerModel> upgradableEntityManager;
    std::unique_ptr<::IToastModel> toastModel;
    std::unique_ptr<StandIns::ICompanionModel> companionModel;
    std::unique_ptr<::ICameraManager> cameraManager;
    Engine::Weak<StandIns::TutorialView> tutorialView;
    std::unique_ptr<StandIns::ISagaMapManager> sagaManager;
    std::unique_ptr<StandIns::IRateUsModel> rateUsModel;
    std::unique_ptr<StandIns::ILocalNotificationPopupModel> localNotificationPopup;
    std::unique_ptr<StandIns::ILocalNotificationManager> localNotificationManager;
    std::unique_ptr<StandIns::INotificationPermissionRequestModel> localNotificationPermissionRequest;
    std::unique_ptr<StandIns::CloudSaveManager> cloudSaveManager;
    std::unique_ptr<StandIns::CloudBackupManager> cloudBackupManager;
    std::unique_ptr<PersistenceManagerModel> persistenceManager;
    std::unique_ptr<::ToastController> toastController;
    std::unique_ptr<StandIns::ITutorialModel> tutorialModel;
    std::unique_ptr<StandIns::TutorialController> tutorialController;
    std::unique_ptr<IGameContextModel> activeContext;
    /// Contexts already disposed, kept until the session goes so that nothing still running in them
    /// meets freed memory.
    std::vector<std::unique_ptr<IGameContextModel>> retiredContexts;
    std::unique_ptr<StandIns::ISessionTimeModel> sessionTimeModel;
    std::unique_ptr<::CloseGamePopupManager> closeGamePopupManager;
    std::unique_ptr<StandIns::IRewardedAdManagerModel> rewardedAdManager;
    std::unique_ptr<StandIns::IEnergyHardCurrencyModel> energyHCModel;

    Engine::Event<> gameContextChange;
    Engine::Event<> gameContextInitialized;
    bool terminated = false;
    SessionUIServices uiServices{*this};
    /// Lets the initialization that waits on the worker tell that the session has gone meanwhile.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};
