#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/context/GameBalance.h"
#include "app/context/IGameContextModel.h"
#include "app/context/IGameContextModelFactory.h"
#include "app/context/Player.h"
#include "app/session/ContextSessionServices.h"
#include "app/session/GameSessionDependencies.h"
#include "app/session/ISessionAttachment.h"
#include "app/session/MapSessionServices.h"
#include "app/session/SagaMapManager.h"
#include "app/session/SessionUIServices.h"
#include "app/shell/CloseGamePopupManager.h"
#include "app/shell/UIManager.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/AudioModel.h"
#include "common/camera/ICameraManager.h"
#include "common/context/IGameContextProvider.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/PauseHandlerModel.h"
#include "economy/energy/IEnergyHardCurrencyModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/ICatalogModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "foundation/json/SemanticVersion.h"
#include "monetization/IShopModel.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "monetization/consent/AppTrackingTransparencyManager.h"
#include "monetization/store/purchases/IAPManager.h"
#include "monetization/store/purchases/IAPWalletsProvider.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/ISessionTimeModel.h"
#include "online/analytics/ISessionTimeModelFactory.h"
#include "online/cloud/CloudBackupManager.h"
#include "online/cloud/CloudSaveManager.h"
#include "online/cloud/User.h"
#include "online/notifications/ILocalNotificationManager.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "online/notifications/INotificationPermissionRequestModel.h"
#include "persistence/IPersistence.h"
#include "persistence/autosave/PersistenceManagerModel.h"
#include "service/stage/IStageManagerMapModel.h"
#include "settings/options/GameSettingsModel.h"
#include "settings/rate_us/IRateUsModel.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"
#include "ui/shell/ToastController.h"
#include "world/ITutorialModel.h"
#include "world/companion/ICompanionModel.h"
#include "world/restaurants/IRestaurantUpgradablesModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/tutorials/TutorialController.h"
#include "world/tutorials/TutorialView.h"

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
    /// Keeps the process's services for the session's life and makes the kept-alive scene object
    /// "GameSession" whose routine host the session's models use.
    explicit GameSession(GameSessionDependencies dependencies);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The application's session, or null between a reload's termination and the next session.
    static GameSession* Current() { return current; }
    /// Names the application's session; the process that owns it sets it and clears it before release.
    static void SetCurrent(GameSession* session) { current = session; }
    /// Makes the attachment of each session initialized from now on (none when empty, as in the game).
    static void SetAttachmentFactory(ISessionAttachment::Factory factory) {
        attachmentFactory = std::move(factory);
    }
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

    /// The active map context; null before the first one is made.
    IGameContextModel* ActiveContext() const { return activeContext.get(); }
    // IGameContextProvider
    Engine::Event<>& OnGameContextChange() override { return gameContextChange; }
    Engine::Event<>& OnGameContextInitialized() override { return gameContextInitialized; }
    void ChangeGameContext(MapId id) override;

    ::CoroutineRunner* CoroutineRunner() const { return coroutineRunner.Get(); }
    IGameBalance* GameBalance() const { return gameBalance.get(); }
    ICatalogModel* ItemCatalog() const { return itemCatalog.get(); }
    ::Analytics* Analytics() const { return analytics.get(); }
    ::Player* Player() const { return player.get(); }
    /// The save's record of every map context; null before the model step.
    const std::map<MapId, GameContextData>* AllGameData() const { return allGameData; }
    ::UIManager* UIManager() const { return uiManager.get(); }
    ::IAPManager* IAPManager() const { return iapManager.get(); }
    ::AudioModel* AudioModel() const { return audioModel.get(); }
    ::IPopupManagerModel* PopupManager() const { return popupManager.get(); }
    IPauseHandlerModel* PauseHandler() const { return pauseHandler.get(); }
    IEnergyModel* EnergyModel() const { return energyModel.get(); }
    IRewardManagerModel* RewardManager() const { return rewardManager.get(); }
    IStageManagerModel* StageManager() const { return stageManager.get(); }
    IShopModel* ShopModel() const { return shopModel.get(); }
    IRestaurantUpgradablesModel* UpgradableEntityManager() const { return upgradableEntityManager.get(); }
    ::IToastModel* ToastModel() const { return toastModel.get(); }
    ICompanionModel* CompanionModel() const { return companionModel.get(); }
    ::ICameraManager* CameraManager() const { return cameraManager.get(); }
    ::TutorialView* TutorialView() const { return tutorialView.Get(); }
    ISagaMapManager* SagaManager() const { return sagaManager.get(); }
    /// The saga map's opening and closing; null when the saga map does not tell them.
    ISagaMapModel* SagaMapModel() const { return sagaManager ? sagaManager->Model() : nullptr; }
    IRateUsModel* RateUsModel() const { return rateUsModel.get(); }
    ILocalNotificationPopupModel* LocalNotificationPopup() const { return localNotificationPopup.get(); }
    ILocalNotificationManager* LocalNotificationManager() const { return localNotificationManager.get(); }
    INotificationPermissionRequestModel* LocalNotificationPermissionRequest() const {
        return localNotificationPermissionRequest.get();
    }
    ::CloudSaveManager* CloudSaveManager() const { return cloudSaveManager.get(); }
    PersistenceManagerModel* PersistenceManager() const { return persistenceManager.get(); }
    ::ToastController* ToastController() const { return toastController.get(); }
    ITutorialModel* TutorialModel() const { return tutorialModel.get(); }
    ::TutorialController* TutorialController() const { return tutorialController.get(); }
    ::CloseGamePopupManager* CloseGamePopupManager() const { return closeGamePopupManager.get(); }
    IRewardedAdManagerModel* RewardedAdManager() const { return rewardedAdManager.get(); }
    IEnergyHardCurrencyModel* EnergyHCModel() const { return energyHCModel.get(); }
    IGameSettingsModel* GameSettings() const { return gameSettings; }
    /// The process's analytics the session reports to; null when the session was built without it.
    IAnalyticsManager* AnalyticsManager() const { return analyticsManager; }
    /// What the session reads of the running process; null when it was built without it.
    const IApplicationState* ApplicationState() const { return applicationState; }
    /// The saved active map id; Restaurant1 before the save is loaded.
    MapId ActiveMapId() const { return sessionData != nullptr ? sessionData->ActiveMapId : DefaultId(); }
    /// The map whose wallet pays for every restaurant: always Restaurant1.
    static constexpr MapId DefaultId() { return MapId::Restaurant1; }

private:
    static Engine::Task<std::unique_ptr<::GameBalance>> LoadBalanceAndSaveOnWorker(IPersistence* persistence,
                                                                                   SemanticVersion version);
    void RequireServices() const;
    /// Gives the save fresh records where it has none for the player, the analytics or the session, so
    /// that a save missing one still starts with everything else it holds.
    static void RestoreMissingRecords(GameSaveData& save);
    void InitializeModels();
    /// The purchase pipeline over the process's store, the save and the cloud hub.
    void CreateStoreModels(IWalletsProvider& wallets);
    void InstantiateSceneObjects();
    void CompleteInitialization();
    void InitializeGame();
    void HandleContextInitialized();
    ::FadeToBlackSceneTransition& Fade() const;
    static void LogFailure(const std::string& step, const std::exception& error);

    static inline Engine::Event<> gameSessionInitialized;
    static inline GameSession* current = nullptr;
    static inline ISessionAttachment::Factory attachmentFactory;

    std::unique_ptr<IGameContextModelFactory> gameContextModelFactory;
    std::unique_ptr<ISessionTimeModelFactory> sessionTimeModelFactory;
    IPersistence* persistence;
    IAnalyticsManager* analyticsManager;
    IFirebaseManager* firebase;
    GameSettingsModel* gameSettings;
    IApplicationPauseNotifier* pauseNotifier;
    ::User* user;
    SemanticVersion version;
    Quorvane::ATT::AppTrackingTransparencyManager* attManager;
    IConnectionVerifier* connectionVerifier;
    Engine::Component* audioListener;
    Quorvane::Singular::SingularManager* singular;
    IAdManager* adManager;
    Platform::Store::LocalStore* store;
    const IApplicationState* applicationState;
    Engine::Weak<Engine::GameObject> sessionObject;
    Engine::Weak<::CoroutineRunner> coroutineRunner;

    // Declared in the order they are built, so that whatever is left is released in reverse.
    std::unique_ptr<::GameBalance> gameBalance;
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> saveFile;
    GameSessionData* sessionData = nullptr;
    std::unique_ptr<ICatalogModel> itemCatalog;
    std::unique_ptr<::Analytics> analytics;
    std::unique_ptr<::Player> player;
    const std::map<MapId, GameContextData>* allGameData = nullptr;
    std::unique_ptr<::UIManager> uiManager;
    std::unique_ptr<::IAPManager> iapManager;
    std::unique_ptr<IAPWalletsProvider> iapWallets;
    std::shared_ptr<AudioData> audioData;
    std::unique_ptr<::AudioModel> audioModel;
    std::unique_ptr<::IPopupManagerModel> popupManager;
    std::unique_ptr<PauseHandlerModel> pauseHandler;
    std::unique_ptr<IEnergyModel> energyModel;
    std::unique_ptr<IRewardManagerModel> rewardManager;
    std::unique_ptr<IStageManagerMapModel> stageManager;
    std::unique_ptr<IShopModel> shopModel;
    std::unique_ptr<IRestaurantUpgradablesModel> upgradableEntityManager;
    std::unique_ptr<::IToastModel> toastModel;
    std::unique_ptr<ICompanionModel> companionModel;
    std::unique_ptr<::ICameraManager> cameraManager;
    Engine::Weak<::TutorialView> tutorialView;
    std::unique_ptr<::SagaMapManager> sagaManager;
    std::unique_ptr<ISessionAttachment> attachment;
    std::unique_ptr<IRateUsModel> rateUsModel;
    std::unique_ptr<ILocalNotificationPopupModel> localNotificationPopup;
    std::unique_ptr<ILocalNotificationManager> localNotificationManager;
    std::unique_ptr<INotificationPermissionRequestModel> localNotificationPermissionRequest;
    std::unique_ptr<::CloudSaveManager> cloudSaveManager;
    std::unique_ptr<::CloudBackupManager> cloudBackupManager;
    std::function<void(std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>>)> reloadWithNewSave;
    std::unique_ptr<PersistenceManagerModel> persistenceManager;
    std::unique_ptr<::ToastController> toastController;
    std::unique_ptr<ITutorialModel> tutorialModel;
    // The balance value the tutorials last read, kept while they use it.
    SettingsRef<GeneralBalanceSettings> tutorialGeneralSettings;
    std::unique_ptr<::TutorialController> tutorialController;
    std::unique_ptr<IGameContextModel> activeContext;
    /// Contexts already disposed, kept until the session goes so that nothing still running in them
    /// meets freed memory.
    std::vector<std::unique_ptr<IGameContextModel>> retiredContexts;
    std::unique_ptr<ISessionTimeModel> sessionTimeModel;
    std::unique_ptr<::CloseGamePopupManager> closeGamePopupManager;
    std::unique_ptr<IRewardedAdManagerModel> rewardedAdManager;
    std::unique_ptr<IEnergyHardCurrencyModel> energyHCModel;

    Engine::Event<> gameContextChange;
    Engine::Event<> gameContextInitialized;
    bool terminated = false;
    SessionUIServices uiServices{*this};
    MapSessionServices mapSessionServices;
    ContextSessionServices contextSessionServices{*this, attManager, applicationState};
    /// Lets the initialization that waits on the worker tell that the session has gone meanwhile.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};
