/*
 * Builds, runs and tears down one play session. Initialize checks the handed-in services, loads
 * the balance and the save on a worker, then builds the models, the scene objects and finally the
 * views, controllers and first map, where later stages dereference what earlier ones made.
 * ChangeGameContext swaps the active map, and HandleContextInitialized passes the new map to the
 * models that follow it. Much of the state is shared through raw pointers into the loaded save. A
 * failure stops the start where it is, so Terminate tests the parts for null before disposing
 * them.
 */
#include "app/session/GameSession.h"

#include <exception>

#include "app/map/MapDatabases.h"
#include "app/map/MapManager.h"
#include "app/session/IApplicationState.h"
#include "app/session/SagaMapManager.h"
#include "app/shell/CloseGamePopupUIController.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/AudioSourceFactory.h"
#include "common/audio/AudioTemplates.h"
#include "common/camera/CameraManager.h"
#include "common/shell/SceneNames.h"
#include "common/shell/SceneTransitionsManager.h"
#include "common/time/DailyResetProvider.h"
#include "common/time/IDateTimeProvider.h"
#include "economy/energy/EnergyHardCurrencyModel.h"
#include "economy/energy/EnergyModel.h"
#include "economy/energy/IEnergyRewardAdModel.h"
#include "economy/rewards/CatalogModel.h"
#include "economy/rewards/RewardManagerModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/core/Exceptions.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/providers/TimeProvider.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "monetization/ads/RewardedAdManagerModelFactory.h"
#include "monetization/ads/network/IAdManager.h"
#include "monetization/shop/screen/ShopModelFactory.h"
#include "monetization/store/purchases/IAPCloudReceiptValidator.h"
#include "monetization/store/purchases/IAPFulfillmentFactory.h"
#include "monetization/store/purchases/IAPLocalReceiptValidator.h"
#include "monetization/store/purchases/IAPPurchaseErrorUILocalization.h"
#include "monetization/store/purchases/IAPShopViewFactory.h"
#include "online/analytics/ISessionTimeModelFactory.h"
#include "online/attribution/SingularManager.h"
#include "online/firebase/FirebaseFunctions.h"
#include "online/notifications/LocalNotificationManagerFactory.h"
#include "online/notifications/LocalNotificationPopupModel.h"
#include "online/notifications/NotificationPermissionRequestModelFactory.h"
#include "persistence/remote_config/holders/RemoteCatalogSettings.h"
#include "persistence/remote_config/holders/RemoteComboSettings.h"
#include "persistence/remote_config/holders/RemoteDeveloperSettings.h"
#include "persistence/remote_config/holders/RemoteEnergySettings.h"
#include "persistence/remote_config/holders/RemoteFastServiceSettings.h"
#include "persistence/remote_config/holders/RemoteGameBalanceSettings.h"
#include "persistence/remote_config/holders/RemoteGameSpeedSettings.h"
#include "persistence/remote_config/holders/RemoteHelperIndicatorSettings.h"
#include "persistence/remote_config/holders/RemoteIAPManagerSettings.h"
#include "persistence/remote_config/holders/RemoteLimitedTimeBundleSettings.h"
#include "persistence/remote_config/holders/RemoteLocalNotificationPopupSettings.h"
#include "persistence/remote_config/holders/RemoteRateUsSettings.h"
#include "persistence/remote_config/holders/RemoteRestaurantManagerSettings.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "persistence/remote_config/holders/RemoteWalletsManagerSettings.h"
#include "persistence/remote_config/holders/RemoteWavesBalanceSettings.h"
#include "platform/firebase/DependencyStatus.h"
#include "platform/store/LocalStore.h"
#include "service/stage/StageManagerModelFactory.h"
#include "settings/privacy/PrivacyConsentUI.h"
#include "settings/rate_us/RateUsModel.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/PopupManagerModel.h"
#include "ui/shell/ToastModel.h"
#include "world/companion/CompanionModelFactory.h"
#include "world/restaurants/UpgradableEntityManagerModel.h"
#include "world/tutorials/TutorialModelFactory.h"

// Takes over the two factories and the version and copies the remaining dependencies, without
// checking them: a null service is reported later by RequireServices. Nothing is loaded here. The
// constructor only makes the host object and its routine runner, so that Initialize has them from
// its first line.
GameSession::GameSession(GameSessionDependencies dependencies)
    : gameContextModelFactory(std::move(dependencies.gameContextModelFactory)),
      sessionTimeModelFactory(std::move(dependencies.sessionTimeModelFactory)),
      persistence(dependencies.persistence),
      analyticsManager(dependencies.analyticsManager),
      firebase(dependencies.firebase),
      gameSettings(dependencies.gameSettings),
      pauseNotifier(dependencies.pauseNotifier),
      user(dependencies.user),
      version(std::move(dependencies.version)),
      attManager(dependencies.appTrackingTransparencyManager),
      connectionVerifier(dependencies.connectionVerifier),
      audioListener(dependencies.audioListener),
      singular(dependencies.singular),
      adManager(dependencies.adManager),
      store(dependencies.store),
      applicationState(dependencies.applicationState),
      reloadWithNewSave(dependencies.reloadWithNewSave) {
    auto* go = Engine::GameObject::Create("GameSession");
    // Scene changes would otherwise destroy the host, and with it the routine runner and the
    // camera and views parented to it. Terminate destroys it explicitly instead.
    Engine::GameObject::DontDestroyOnLoad(go);
    sessionObject = go;
    coroutineRunner = go->AddComponent<::CoroutineRunner>();
    // The slot is process-wide and holds the address of a member, so it must not outlive this
    // object. Terminate and the destructor both clear it, but only while it still points here.
    UISessionServices::SetCurrent(&uiServices);
}

// Ends the session if its owner has not already done so. The comparison before clearing matters
// when a new session is constructed before the old one is released: the newer registration is then
// left in place.
GameSession::~GameSession() {
    if (!terminated)
        Terminate();
    if (UISessionServices::Current() == &uiServices)
        UISessionServices::SetCurrent(nullptr);
}

// Both catch blocks of Initialize end here. It logs, then asks the application to quit with the
// step and the reason, for example "The game session could not start (building the models): The
// save was not loaded." It neither rethrows nor disposes anything, so the parts already built stay
// until Terminate.
void GameSession::LogFailure(const std::string& step, const std::exception& error) {
    Engine::Debug::LogError("[GameSession] Initialization stopped while " + step +
                            "; the session stays as far as it got.");
    Engine::Debug::LogException(error);
    // No map can come of a session that stopped: the start stops too, rather than wait for ever.
    Engine::Application::QuitWithError("The game session could not start (" + step + "): " + error.what());
}

// Collects the names of all absent services before throwing, so one failed start lists them
// together. The store, singular, adManager and applicationState are not required: their absence is
// handled where they are used. The routine host is the one entry the session makes for itself.
void GameSession::RequireServices() const {
    std::string missing;
    auto need = [&missing](const void* service, const char* name) {
        if (service != nullptr)
            return;
        // The separator is added only after a first name. With the persistence and the user
        // absent, the text grows to "the persistence, the user" and the message ends "cannot be
        // built without the persistence, the user."
        missing += missing.empty() ? "" : ", ";
        missing += name;
    };
    need(persistence, "the persistence");
    need(analyticsManager, "the analytics manager");
    need(firebase, "the cloud backend");
    need(gameSettings, "the player options");
    need(pauseNotifier, "the pause notifier");
    need(user, "the user");
    need(attManager, "the tracking-consent manager");
    need(gameContextModelFactory.get(), "the game-context factory");
    need(sessionTimeModelFactory.get(), "the session-time factory");
    need(coroutineRunner.Get(), "its routine host");
    if (!missing.empty()) {
        throw Quorvane::InvalidOperationException("The game session cannot be built without " + missing +
                                                  ".");
    }
}

namespace {
// Runs away from the session: it takes its two parameters by value, so they live in the
// coroutine's own frame across the suspension, and it touches no member. If the load throws, the
// balance is released with the frame and the exception reaches whoever awaits the task. The
// persistence must outlive the task.
Engine::Task<std::unique_ptr<GameBalance>> LoadBalanceAndSave(IPersistence* persistence,
                                                              SemanticVersion version) {
    auto balance = std::make_unique<GameBalance>(RemoteGameBalanceSettings::Instance());
    balance->Initialize();
    co_await persistence->Load(version, false);
    co_return balance;
}
}  // namespace

// Not a coroutine: a lambda made inside a co_await expression is mishandled by GCC 12.
Engine::Task<std::unique_ptr<GameBalance>> GameSession::LoadBalanceAndSaveOnWorker(IPersistence* persistence,
                                                                                   SemanticVersion version) {
    // Captures copies of the pointer and the version and leaves out the session itself, since the
    // session may be destroyed while the worker is still loading.
    return Quorvane::Threading::TaskRunner::Instance().Run(
        [persistence, version] { return LoadBalanceAndSave(persistence, version); });
}

// The awaited task completes normally even when the start fails, because both stages catch
// std::exception and report it through LogFailure. A caller therefore cannot tell success from
// failure by awaiting it; gameSessionInitialized is raised only when composition gets that far.
Engine::Task<> GameSession::Initialize() {
    StartupJournal::Record("GameSession.Initialize");
    // Taken before the first suspension, while the session certainly exists. After the await this
    // object may be gone, so the checks below ask alive first and read the member terminated only
    // if it has not expired. Swapping the two operands would read freed memory.
    std::weak_ptr<int> alive = life;
    std::unique_ptr<::GameBalance> balance;
    try {
        RequireServices();
        balance = co_await LoadBalanceAndSaveOnWorker(persistence, version);
    } catch (const std::exception& e) {
        // A session ended while it loaded has nothing left to report.
        if (!alive.expired() && !terminated)
            LogFailure("loading the balance and the save", e);
        co_return;
    }
    // A reload or a quit may have ended the session while the worker ran.
    if (alive.expired() || terminated)
        co_return;
    // The balance stays in a local until the session is known to be alive, so an ended session
    // never receives one. From here on ChangeGameContext can pass its check on gameBalance.
    gameBalance = std::move(balance);
    StartupJournal::Record("GameBalance");
    StartupJournal::Record("Persistence.Load");

    // Changed just before each stage, so the handler names the stage that threw. A TutorialView
    // template without its component, for instance, is reported as "creating the scene objects".
    // The stages cannot be reordered: the last one dereferences the camera manager and the
    // tutorial view made by the second.
    std::string step = "building the models";
    try {
        InitializeModels();
        step = "creating the scene objects";
        InstantiateSceneObjects();
        step = "completing the initialization";
        CompleteInitialization();
    } catch (const std::exception& e) {
        LogFailure(step, e);
    }
}

namespace {
// Fills the record only when its pointer is null, so an existing record is left untouched and a
// second call does nothing. The key serves the warning alone and does not affect which record is
// made.
template <class Record>
void RestoreIfMissing(std::unique_ptr<Record>& record, const char* key) {
    if (record)
        return;
    record = std::make_unique<Record>();
    Engine::Debug::LogWarning(std::string("[GameSession] The save has no \"") + key +
                              "\" record; it starts afresh, and the rest of the save is kept.");
}
}  // namespace

// Must run before InitializeModels reads these records, since it dereferences PlayerModel and
// follows GameSessionData without testing them. The Tutorial record inside the session data is not
// covered here; CompleteInitialization fills that one in just before using it.
void GameSession::RestoreMissingRecords(GameSaveData& save) {
    RestoreIfMissing(save.PlayerModel, "playerModel");
    RestoreIfMissing(save.AnalyticsModel, "analyticsModel");
    RestoreIfMissing(save.GameSessionData, "gameSessionData");
}

// Builds the models in dependency order, handing later ones references to earlier ones. The
// wallets come from the player, the reward manager needs the energy model, and the stage manager
// needs the wallets, energy and audio. Moving a construction upwards can therefore dereference an
// empty pointer. An exception leaves the models made so far in their members.
void GameSession::InitializeModels() {
    saveFile = persistence->GameSaveFile();
    // Tests both the holder and the model inside it, because the next statement binds a reference
    // through both.
    if (!saveFile || saveFile->Model() == nullptr) {
        throw Quorvane::InvalidOperationException("The save was not loaded.");
    }
    GameSaveData& save = *saveFile->Model();
    ICoroutineRunner* runner = coroutineRunner.Get();
    RestoreMissingRecords(save);

    // A borrowed pointer: the save still owns the record. The same holds for allGameData below,
    // which points at a member of the save. Replacing either inside the save while the session
    // runs would leave these pointers, and models built from them, looking at the old data.
    sessionData = save.GameSessionData.get();
    StartupJournal::Record("GameSessionData");
    itemCatalog = std::make_unique<::CatalogModel>(RemoteCatalogSettings::Instance());
    StartupJournal::Record("CatalogModel");
    analytics = std::make_unique<::Analytics>(save.AnalyticsModel.get());
    StartupJournal::Record("Analytics");
    player = std::make_unique<::Player>(*save.PlayerModel, *analyticsManager,
                                        RemoteWalletsManagerSettings::Instance());
    StartupJournal::Record("Player");
    allGameData = &save.GameContextsData;
    StartupJournal::Record("AllGameData");
    uiManager = std::make_unique<::UIManager>();
    StartupJournal::Record("UIManager");
    iapManager = std::make_unique<::IAPManager>();
    StartupJournal::Record("IAPManager");
    // Comes before the store and shop models are made, as both take the item-earned feedback from
    // uiManager.
    uiManager->CreateModels();
    StartupJournal::Record("UIManager.CreateModels");

    // Turns a failed load into an exception that names the asset, because the audio model's
    // constructor is given the dereferenced result.
    audioData = AudioTemplates::LoadAudioData();
    if (!audioData)
        throw Quorvane::InvalidOperationException("The asset \"AudioData\" is missing.");
    audioModel =
        std::make_unique<::AudioModel>(*gameSettings, *audioData, AudioSourceFactory::Instance(), runner);
    StartupJournal::Record("AudioModel");
    popupManager = std::make_unique<::PopupManagerModel>();
    StartupJournal::Record("PopupManagerModel");
    pauseHandler = std::make_unique<PauseHandlerModel>(Quorvane::TimeProvider::Instance());
    StartupJournal::Record("PauseHandlerModel");
    energyModel = std::make_unique<::EnergyModel>(player->Energy(), RemoteEnergySettings::Instance(), runner,
                                                  DateTimeProvider::Instance(), *analyticsManager,
                                                  sessionData->StageManagerData->HighestStage);
    // Initialised as soon as it exists, so every model built after it sees the saved energy and the
    // regeneration of the time the game was closed.
    energyModel->Initialize();
    StartupJournal::Record("EnergyModel");
    IWalletsProvider& wallets = player->WalletsManager();
    rewardManager = ::RewardManagerModelFactory::Create(wallets, *energyModel);
    StartupJournal::Record("RewardManagerModel");

    // Placed between two needs: it uses the energy model, item catalogue and reward manager made
    // above, and the shop model below dereferences the iapManager model that it creates.
    CreateStoreModels(wallets);

    ISoftCurrencyWalletModel& defaultWallet = wallets.GetSoftCurrencyWallet(DefaultId());
    // The session passes itself in while still half composed, and no map context exists yet. The
    // stage manager gets its map later, when HandleContextInitialized calls UpdateActiveMap.
    stageManager = ::StageManagerModelFactory::Create(
        sessionData->StageManagerData.get(), RemoteStageManagerSettings::Instance(),
        RemoteRestaurantManagerSettings::Instance(), *analyticsManager, defaultWallet, *energyModel, *this,
        runner, audioModel->Music(), audioModel->SFX());
    StartupJournal::Record("StageManagerModel");
    stageManager->Initialize();
    StartupJournal::Record("StageManagerModel.Initialize");
    auto dailyReset = std::make_unique<DailyResetProvider>(DateTimeProvider::Instance(), runner);
    StartupJournal::Record("DailyResetProvider");
    // Ownership of the daily reset provider is handed over with std::move, so the local must not
    // be used afterwards. The other arguments remain owned by the session or by whoever supplied
    // them.
    shopModel =
        ::ShopModelFactory::Create(*iapManager->Model(), *analyticsManager, connectionVerifier,
                                   *rewardManager, wallets, *uiManager->ItemEarnedFeedback(),
                                   std::move(dailyReset), *stageManager, *player->Shop(), *popupManager);
    StartupJournal::Record("ShopModel");
    // Takes both the stage manager and the shop, so it follows them here, and Terminate disposes
    // it before either of them.
    upgradableEntityManager = ::UpgradableEntityManagerModelFactory::Create(
        *sessionData->RecipesUnlockedProgressData, save.GameContextsData,
        RemoteGameBalanceSettings::Instance(), RemoteRestaurantManagerSettings::Instance(), defaultWallet,
        wallets.HardCurrencyWallet(), *analyticsManager, runner, *stageManager, *shopModel);
    StartupJournal::Record("UpgradableEntityManagerModel");
    toastModel = std::make_unique<::ToastModel>();
    StartupJournal::Record("ToastModel");
    companionModel = ::CompanionModelFactory::Create(audioModel->SFX(), runner);
    StartupJournal::Record("CompanionModel");
}

// Wraps the platform services in small closures and passes them, with the validators and
// factories, to iapManager. The closures capture plain copies of the service pointers and not this
// session, so they depend on the lifetime of those services alone. The caller must already have
// built the energy model, item catalogue and reward manager.
void GameSession::CreateStoreModels(IWalletsProvider& wallets) {
    auto localReceiptValidator = std::make_shared<IAPLocalReceiptValidator>();
    StartupJournal::Record("IAPLocalReceiptValidator");
    IFirebaseManager* hub = firebase;
    IAPCloudReceiptValidator::Services cloud;
    cloud.available = [hub] { return hub != nullptr && hub->Available(); };
    cloud.dependencyStatus = [hub] {
        return std::string(hub ? Platform::Firebase::DependencyStatusName(hub->GetDependencyStatus()) : "");
    };
    // Dereferences hub without a test, unlike the two closures above. That relies on
    // RequireServices, which has refused a null firebase before this method can be reached from
    // Initialize.
    cloud.call = [hub](std::optional<std::string> receipt) {
        return hub->Functions().ValidateReceipt(receipt);
    };
    const IApplicationState* state = applicationState;
    // The question is answered on the main thread, whichever thread asks, and the caller receives
    // a task for the answer. A null state counts as not quitting: with the application playing and
    // no state the result is true, while a state that reports quitting makes it false.
    cloud.isPlaying = [state] {
        return Quorvane::Threading::MainThread::ScheduleTask<bool>(std::function<bool()>(
            [state] { return Engine::Application::isPlaying() && !(state && state->IsQuitting()); }));
    };
    // The pause runs on the task runner, not on the session's routine host, so the
    // StopAllCoroutines call in Terminate does not cut it short.
    cloud.delay = [](std::chrono::milliseconds pause) {
        return Quorvane::Threading::TaskRunner::Instance().Delay(pause);
    };
    auto cloudReceiptValidator = std::make_shared<IAPCloudReceiptValidator>(std::move(cloud));
    StartupJournal::Record("IAPCloudReceiptValidator");
    // Several arguments are raw pointers taken from the session's own members. They must be set
    // before this line, and the objects behind them must stay allocated for as long as the store
    // may fulfil a purchase. Terminate disposes models without freeing them, which keeps such
    // pointers valid during teardown.
    auto fulfillmentFactory = std::make_shared<IAPFulfillmentFactory>(
        RemoteIAPManagerSettings::Instance(), &wallets, energyModel.get(), itemCatalog.get(),
        &player->Inventory(), *uiManager->ItemEarnedFeedback(), rewardManager.get());
    StartupJournal::Record("IAPFulfillmentFactory");
    auto modelFactory = std::make_unique<IAPModelFactory>(wallets);
    StartupJournal::Record("IAPModelFactory");

    ::IAPManager::Services services;
    // Without a store the two functions are left unset and the rest of the purchase models are
    // still built. Declaring the pointer in the condition gives the closures a local to copy, so
    // they need not capture the session.
    if (Platform::Store::LocalStore* localStore = store) {
        services.store.initialize = [localStore](Platform::Store::IStoreListener& listener,
                                                 std::vector<Platform::Store::ProductDefinition> products) {
            localStore->Initialize(listener, std::move(products));
        };
        services.store.detach = [localStore](const Platform::Store::IStoreListener& listener) {
            localStore->Detach(listener);
        };
    }
    IPersistence* save = persistence;
    services.listener.flushSave = [save] { return save->Flush(false); };
    services.listener.preference = [](const std::string& key, int fallback) {
        return Engine::PlayerPrefs::GetInt(key, fallback);
    };
    services.launch = [](std::function<Engine::Task<>()> work) {
        // Starts the work and lets go of it: the returned task is discarded, so the code that
        // launched it neither waits nor learns of a failure. The function is moved into the posted
        // closure because the caller's copy may be gone by the time the runner gets to it.
        Quorvane::Threading::TaskRunner::Instance().Post([work = std::move(work)] { (void)work(); });
    };
    // Kept in a member and not a local, because CreateModels receives it by reference and the
    // store models go on existing after this method returns.
    iapWallets = std::make_unique<IAPWalletsProvider>(wallets);
    iapManager->CreateModels(*iapWallets, *analyticsManager, *analytics, *player->IAPData(),
                             RemoteIAPManagerSettings::Instance(), std::move(localReceiptValidator),
                             std::move(cloudReceiptValidator), std::move(fulfillmentFactory),
                             std::move(modelFactory),
                             std::make_shared<Quorvane::Threading::MainThreadWrapper>(), std::move(services));
    StartupJournal::Record("IAPManager.CreateModels");
}

// Parents the camera manager and the tutorial view to the session object, so they survive scene
// changes and go when Terminate destroys it. The camera manager is initialised here because
// CompleteInitialization soon asks it for the active camera. The tutorial view is only created
// now; it gets its services much later.
void GameSession::InstantiateSceneObjects() {
    cameraManager = std::make_unique<::CameraManager>(sessionObject->GetTransform(), audioListener);
    StartupJournal::Record("CameraManager");
    cameraManager->Initialize();
    StartupJournal::Record("CameraManager.Initialize");
    auto* go = Engine::Resources::Instantiate("TutorialView", sessionObject->GetTransform());
    // Discards whatever position and rotation the template was stored with, so the view's
    // placement does not depend on the asset.
    go->GetTransform()->SetPosition(Engine::Vector3::Zero());
    go->GetTransform()->SetRotation(Engine::Quaternion::Identity());
    // A template without the component is refused at once, since CompleteInitialization
    // dereferences the view. The object already instantiated is left under the session object and
    // is destroyed along with it.
    tutorialView = go->GetComponent<::TutorialView>();
    if (!tutorialView)
        throw Quorvane::InvalidOperationException("The template \"TutorialView\" has no TutorialView.");
    StartupJournal::Record("TutorialView");
}

// Looks the transition up through uiManager on each call and does not test for null, so it may be
// used only once InitializeModels has made that manager.
FadeToBlackSceneTransition& GameSession::Fade() const {
    return uiManager->SceneTransitions()->FadeToBlackSceneTransition();
}

// Joins the models to the scene in three parts. First come the views and the models the map
// context needs, then InitializeGame opens the saved map, and last come the parts that rely on
// both, ending with the UI controllers. Several parts are constructed early and initialised later
// because they refer to one another, so construction and Initialize calls should not be merged
// casually.
void GameSession::CompleteInitialization() {
    GameSaveData& save = *saveFile->Model();
    ICoroutineRunner* runner = coroutineRunner.Get();
    IWalletsProvider& wallets = player->WalletsManager();

    // Has to come first: the persistent view is dereferenced a few lines below, and its containers
    // are given to the store, cloud save and toast parts.
    uiManager->CreateViews(sessionObject->GetTransform());
    StartupJournal::Record("UIManager.CreateViews");
    uiManager->SetCamera(cameraManager->ActiveCamera());
    StartupJournal::Record("UIManager.SetCamera");
    PersistentUIView& persistentUI = *uiManager->PersistentUIView();
    iapManager->CreateControllers(
        *uiManager->IAPWaitingFeedback(),
        IAPShopViewFactory::LazyCreateErrorPopupUI(persistentUI.PopupsContainer()),
        IAPPurchaseErrorUILocalization{"Generic/shop_purchase_error_title", "Generic/shop_purchase_error",
                                       "Generic/generic_no_internet"});
    StartupJournal::Record("IAPManager.CreateControllers");
    attManager->InitializeView(audioModel->SFX());
    StartupJournal::Record("AppTrackingTransparencyManager.InitializeView");
    auto saga = std::make_unique<::SagaMapManager>(
        sessionData->RestaurantManagerData.get(), *cameraManager, *stageManager, persistentUI,
        RemoteRestaurantManagerSettings::Instance(), *analyticsManager, Fade(), *upgradableEntityManager,
        *popupManager, audioModel->SFX(), *uiManager, *iapManager->Model());
    ::SagaMapManager& sagaMap = *saga;
    // The reference taken above stays valid, since moving the smart pointer transfers ownership
    // and leaves the object where it is. It is kept so that SetHudModels can be called on the
    // concrete type near the end of this method.
    sagaManager = std::move(saga);
    // Loads the saga map before the optional attachment is made from it. With no attachmentFactory
    // the attachment stays empty, and the later uses test for that.
    sagaManager->LoadAndInitializeSagaMap();
    if (attachmentFactory)
        attachment =
            attachmentFactory({*stageManager, *sagaManager, uiManager->PersistentUIView(), uiManager.get()});
    rateUsModel =
        std::make_unique<::RateUsModel>(*sagaManager, *gameSettings, RemoteRateUsSettings::Instance(),
                                        save.PlayerModel.get(), *popupManager, *analyticsManager);
    StartupJournal::Record("RateUsModel");
    rateUsModel->Initialize();
    StartupJournal::Record("RateUsModel.Initialize");
    localNotificationPopup = std::make_unique<::LocalNotificationPopupModel>(
        *energyModel, *stageManager, RemoteLocalNotificationPopupSettings::Instance(), *popupManager,
        *analyticsManager, *gameSettings);
    StartupJournal::Record("LocalNotificationPopupModel");
    localNotificationPopup->Initialize();
    StartupJournal::Record("LocalNotificationPopupModel.Initialize");
    localNotificationManager = ::LocalNotificationManagerFactory::Create(
        *gameSettings, *pauseNotifier, *analyticsManager, firebase->Notifications());
    StartupJournal::Record("LocalNotificationManager");
    localNotificationPermissionRequest = ::NotificationPermissionRequestModelFactory::Create(runner);
    StartupJournal::Record("NotificationPermissionRequestModel");
    CloudSaveModel::Services cloudSaveServices;
    // The saga map says when the offer may show: while it is shown, or during the first stage.
    cloudSaveServices.canShowCloudSaveConflictPopup = [this] {
        return sagaManager->CanShowCloudSaveConflictPopup();
    };
    // These are addresses of events that live inside the saga manager, so that manager must
    // outlast the cloud save's use of them. Terminate accordingly disposes the cloud save before
    // the saga map.
    cloudSaveServices.sagaMapOpenStarted = &sagaManager->OnSagaMapOpenStarted();
    cloudSaveServices.sagaMapAnimationsFinished = &sagaManager->OnSagaMapAnimationsFinished();
    cloudSaveServices.reloadWithNewSave = reloadWithNewSave;
    cloudSaveManager = std::make_unique<::CloudSaveManager>(
        *user, *persistence, attManager->Model(), *localNotificationPermissionRequest, firebase->Auth(),
        version, persistentUI.CloudSaveConflictContainer(), *analyticsManager, std::move(cloudSaveServices));
    StartupJournal::Record("CloudSaveManager");
    cloudBackupManager = std::make_unique<::CloudBackupManager>(
        cloudSaveManager->Model(), iapManager->Model()->FulfillmentManager(), *persistence, *user);
    StartupJournal::Record("CloudBackupManager");
    persistenceManager = std::make_unique<PersistenceManagerModel>(
        *persistence, *stageManager, iapManager->Model()->StoreListener(), DateTimeProvider::Instance(),
        runner, Quorvane::Threading::TaskRunner::Instance());
    StartupJournal::Record("PersistenceManagerModel");
    toastController = std::make_unique<::ToastController>(*toastModel, persistentUI.Toast());
    StartupJournal::Record("ToastController");
    // A save without tutorial progress gets an empty record, stored in the session data so that
    // later progress becomes part of the save. It must precede the factory call, which
    // dereferences it.
    if (!sessionData->Tutorial)
        sessionData->Tutorial = std::make_unique<TutorialData>();
    tutorialModel =
        ::TutorialModelFactory::Create(*sessionData->Tutorial, runner, *sagaManager, *stageManager,
                                       attManager->Model(), *gameSettings, PrivacyConsentUI::Notice());
    StartupJournal::Record("TutorialModel");
    // The prompts wait while a tutorial leads the player (its step running, or its guidance going on
    // after the step is recorded), while a screen is open over the map (the cloud save's choice at start
    // among them) and while a stage starts or plays: one thing at a time asks for the player's attention,
    // and what waits opens at the map's next calm moment.
    if (auto* arbiter = dynamic_cast<::PopupManagerModel*>(popupManager.get())) {
        // The four conditions are evaluated afresh whenever the popup manager asks, and one true
        // blocker is enough to refuse: an open screen holds prompts back even with no tutorial and
        // no stage running. The null tests matter because the tutorial controller is not made
        // until after this gate is set. Another popup manager implementation would fail the cast
        // and get no gate.
        arbiter->SetMayOpen([this] {
            const CloseableUIManager* screens = uiManager ? uiManager->CloseableManager() : nullptr;
            return !(tutorialModel && tutorialModel->HasAnyTutorialStarted()) &&
                   !(tutorialController && tutorialController->IsSequenceGuiding()) &&
                   !(screens != nullptr && screens->AnyCloseableOpen()) &&
                   !(stageManager && stageManager->IsStageUnderWay());
        });
    }
    tutorialController = std::make_unique<::TutorialController>(*tutorialModel, *tutorialView);
    StartupJournal::Record("TutorialController");

    // Opening the map context dereferences the camera, upgradables, popup, toast and local
    // notification managers, so all of them must exist by now. The tutorial view's services and
    // the rewarded ads are set up only afterwards.
    InitializeGame();

    StartupJournal::Record("OnGameSessionInitialized");
    // Listeners run while composition is still going on. During the first start the rewarded ad
    // manager and the hard-currency energy model are still null here and the UI controllers have
    // not been created, so a handler must not count on them.
    gameSessionInitialized.Invoke();
    iapManager->Initialize();
    StartupJournal::Record("IAPManager.Initialize");
    closeGamePopupManager = std::make_unique<::CloseGamePopupManager>(*uiManager);
    // The narrator's line waits, under the question's shade, until the player has answered it.
    closeGamePopupManager->Controller().OnShownChanged().Add([this](bool shown) {
        if (companionModel)
            companionModel->SetTypingHeld(shown);
    });
    StartupJournal::Record("CloseGamePopupManager");
    if (singular != nullptr) {
        singular->Initialize();
        StartupJournal::Record("SingularManager.Initialize");
    }
    if (adManager != nullptr) {
        // The ad manager comes from outside the session, whereas the analytics object belongs to
        // it. Each new session therefore has to point the manager at its own instance.
        adManager->UpdateLocalAnalyticsInstance(analytics.get());
        StartupJournal::Record("AdManager.UpdateLocalAnalyticsInstance");
    }
    tutorialController->Initialize(*companionModel);
    StartupJournal::Record("TutorialController.Initialize");
    // The map-related entries are functions, not pointers, because ChangeGameContext replaces
    // activeContext: a pointer taken now would keep leading to the retired map. They return null
    // while there is no context. The services must be set before the view's Initialize call below.
    tutorialView->SetServices(TutorialServices{
        .analytics = analyticsManager,
        .stageManager = stageManager.get(),
        .tutorialModel = tutorialModel.get(),
        .sagaMapManager = sagaManager.get(),
        .screenFader = &Fade(),
        .companion = companionModel.get(),
        .raycastBlocker = [this]() -> FullscreenRaycastBlocker* {
            return uiManager ? uiManager->FullscreenRaycastBlocker() : nullptr;
        },
        .mapModel = [this]() -> IMapModel* {
            IMapManager* map = activeContext ? activeContext->MapManager() : nullptr;
            return map != nullptr ? map->Model() : nullptr;
        },
        .mapUIView = [this]() -> IMapUIView* {
            IMapManager* map = activeContext ? activeContext->MapManager() : nullptr;
            return map != nullptr ? map->UIView() : nullptr;
        },
        .generalSettings = [this]() -> const IGeneralBalanceSettings* {
            // The member keeps a reference to the settings after the lambda returns, so the raw
            // pointer handed out does not dangle. The next call overwrites that member, so a
            // caller should ask again and not store the pointer.
            tutorialGeneralSettings = gameBalance ? gameBalance->GeneralSettings() : nullptr;
            return tutorialGeneralSettings.get();
        },
    });
    tutorialView->Initialize();
    StartupJournal::Record("TutorialView.Initialize");
    // Runs after the tutorial controller and the view have been initialised, so both are ready for
    // whatever the model does when it starts.
    tutorialModel->Initialize();
    StartupJournal::Record("TutorialModel.Initialize");
    RestaurantManagerData* restaurants = sessionData->RestaurantManagerData.get();
    // Needs the shop model, although the shop's own Initialize needs this manager in turn; the
    // cycle is broken by constructing both first and initialising them afterwards. The last
    // closure reads the save record at each call, so it follows newly unlocked restaurants, and
    // yields 0 when there is no record.
    rewardedAdManager = ::RewardedAdManagerModelFactory::Create(
        player->RewardedAds(), *energyModel, *stageManager, *analyticsManager, wallets, *popupManager,
        *shopModel,
        {.adManager = adManager,
         .connectionVerifier = connectionVerifier,
         .sagaMapAnimationsFinished = &sagaManager->OnSagaMapAnimationsFinished(),
         .anyTutorialStarted =
             [this] { return tutorialModel != nullptr && tutorialModel->HasAnyTutorialStarted(); },
         .highestUnlockedRestaurant =
             [restaurants] { return restaurants != nullptr ? restaurants->HighestUnlockedRestaurant : 0; }});
    StartupJournal::Record("RewardedAdManagerModel");
    // Initialized before the saga map model, whose stage screens take the result screen's placements; the
    // placements read the shop and the restaurants through the session, not through that model.
    rewardedAdManager->Initialize();
    StartupJournal::Record("RewardedAdManagerModel.Initialize");
    sagaManager->CreateModel(*tutorialModel, *toastModel, RemoteLimitedTimeBundleSettings::Instance(),
                             player->Shop(), DateTimeProvider::Instance(), runner, *shopModel);
    // The attachment was created beside the saga map but starts only now, once that map has its
    // model. It is left alone if there is none or if the routine host has gone.
    if (runner != nullptr && attachment)
        attachment->Initialize(*runner);
    shopModel->Initialize(*rewardedAdManager);
    StartupJournal::Record("ShopModel.Initialize");
    energyHCModel = std::make_unique<::EnergyHardCurrencyModel>(*player->Energy(), *energyModel,
                                                                wallets.HardCurrencyWallet(),
                                                                RemoteEnergySettings::Instance(), *shopModel);
    StartupJournal::Record("EnergyHardCurrencyModel");
    // Passes plain pointers to objects the session owns. It has to wait until the rewarded ads are
    // initialised and the hard-currency model exists, which is why it is not done where the saga
    // map was created.
    sagaMap.SetHudModels({.wallets = &wallets,
                          .energy = energyModel.get(),
                          .energyRewardAd = rewardedAdManager->GetRewardedAd<IEnergyRewardAdModel>(),
                          .energyHardCurrency = energyHCModel.get()});
    StartupJournal::Record("UIManager.CreateControllers");
    // Dereferences nearly every major part in one go, so the controllers can only be created at
    // the very end. The bundle is a local made for the single call below.
    const UIControllerDependencies hudModels{
        .pauseHandlerModel = *pauseHandler,
        .storeListener = iapManager->Model()->StoreListener(),
        .sfx = audioModel->SFX(),
        .firebaseAuthHandler = firebase->Auth(),
        .developerSettings = RemoteDeveloperSettings::Instance(),
        .userAuthHandler = user->AuthHandler(),
        .sagaMapManager = *sagaManager,
        .stageManager = *stageManager,
        .fadeToBlackSceneTransition = Fade(),
        .companionModel = *companionModel,
        .randomRewardModel = rewardedAdManager->RandomReward(),
        .rateUsModel = *rateUsModel,
        .localNotificationPopupModel = *localNotificationPopup,
    };
    uiManager->CreateControllers(*gameSettings, hudModels);
}

// Reopens the map recorded in the save, then starts measuring session time. ActiveMapId is passed
// by value, so ChangeGameContext may write the same field without disturbing its own argument.
void GameSession::InitializeGame() {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(SceneNames::Main));
    ChangeGameContext(sessionData->ActiveMapId);
    sessionTimeModel = sessionTimeModelFactory->Create(*analytics, coroutineRunner.Get(), *persistence);
    StartupJournal::Record("SessionTimeModel");
    sessionTimeModel->Initialize();
    StartupJournal::Record("SessionTimeModel.Initialize");
}

// Replaces the active map context, and also opens the first one. It needs the save and the balance
// loaded and, beyond its own check, the models and scene objects already built. The old context is
// retired before the new one is made, so an exception in between leaves activeContext null; code
// that looks up the map has to allow for that.
void GameSession::ChangeGameContext(MapId id) {
    if (saveFile == nullptr || gameBalance == nullptr) {
        throw Quorvane::InvalidOperationException("A map context needs the loaded balance and save.");
    }
    StartupJournal::Record("ChangeGameContext " + std::to_string(static_cast<int>(id)));
    GameSaveData& save = *saveFile->Model();
    // A map with no saved record yet, such as one opened for the first time, gets a new record in
    // the save. Either way the context works on the save's own record.
    GameContextData* data = save.GetGameContextModel(id);
    if (data == nullptr)
        data = save.CreateGameContextModel(id);
    if (activeContext) {
        // Unsubscribes before disposing, so that a late signal from the old context cannot run the
        // handler, which would then act on whichever context is active.
        activeContext->OnInitialized().Remove(this, &GameSession::HandleContextInitialized);
        activeContext->Dispose();
        // The old context is disposed but kept allocated, so code that still holds a reference
        // into it, or a call still running inside it, does not touch freed memory. Each change of
        // map adds one entry to this list.
        retiredContexts.push_back(std::move(activeContext));
    }
    SettingsRef<MapSettings> mapSettings = gameBalance->GetMap(id);
    // Written before the context is created, because the session data handed to the factory
    // includes it. It is also what InitializeGame reads to choose the map at the next start.
    sessionData->ActiveMapId = id;
    player->WalletsManager().OnGameContextChange(DefaultId());
    // Reads the visual id while this local still holds the settings; they are moved into the
    // dependencies further down.
    IMapDatabases& mapDatabases = MapDatabases::Load(mapSettings->VisualId());
    // The wave settings passed below are built from this list together with the address of its
    // first entry. An empty list has no first entry, so it is refused before front() is called.
    SettingsRef<std::vector<MapWaveSettings>> waves = RemoteWavesBalanceSettings::Instance().Maps();
    if (!waves || waves->empty())
        throw Quorvane::InvalidOperationException("The waves balance lists no map.");
    activeContext = gameContextModelFactory->Create(GameContextModelDependencies{
        .gameSessionData = *sessionData,
        .data = *data,
        .map =
            MapManagerDependencies{
                .mapDatabases = mapDatabases,
                .walletsProvider = player->WalletsManager(),
                .generalBalanceSettings = gameBalance->GeneralSettings(),
                .gameSpeedSettings = RemoteGameSpeedSettings::Instance(),
                .fastServiceSettings = RemoteFastServiceSettings::Instance(),
                .mapSettings = std::move(mapSettings),
                .waveSettings = SettingsRef<MapWaveSettings>(waves, &waves->front()),
                .helperIndicatorSettings = RemoteHelperIndicatorSettings::Instance(),
                .comboSettings = RemoteComboSettings::Instance(),
                .cameraManager = *cameraManager,
                .analyticsManager = *analyticsManager,
                .analytics = *analytics,
                .audioModel = *audioModel,
                .upgradeHandlerManagerModel = *upgradableEntityManager,
                .toast = *toastModel,
                .popupManager = *popupManager,
                .sessionServices = mapSessionServices,
            },
        .fadeToBlackSceneTransition = Fade(),
        .applicationPauseNotifier = *pauseNotifier,
        .energy = *energyModel,
        .localNotificationManager = *localNotificationManager,
        .sessionServices = contextSessionServices,
    });
    StartupJournal::Record("GameContextModel");
    // Subscribes before Initialize, since the context may finish within that call and its signal
    // would otherwise be missed.
    activeContext->OnInitialized().Add(this, &GameSession::HandleContextInitialized);
    activeContext->Initialize(sessionObject->GetTransform());
    StartupJournal::Record("OnGameContextChange");
    // Announces the change itself. Readiness is a separate event, gameContextInitialized, raised
    // from HandleContextInitialized; if the context finishes inside Initialize, that event comes
    // before this one.
    gameContextChange.Invoke();
}

// Hands the newly ready map to the models that follow the active one, then tells listeners. A
// single try surrounds it all: an exception from one model skips the remaining updates and the
// event, and is logged instead of travelling back into the context that raised the signal. Unlike
// a failure during Initialize, it does not quit the application.
void GameSession::HandleContextInitialized() {
    try {
        IMapManager* map = activeContext ? activeContext->MapManager() : nullptr;
        if (map == nullptr)
            return;
        // A composition that stopped half-way leaves some of these unmade.
        if (stageManager) {
            stageManager->UpdateActiveMap(map->Model());
            StartupJournal::Record("StageManagerModel.UpdateActiveMap");
        }
        if (sagaManager)
            sagaManager->UpdateActiveMap(*map);
        if (attachment)
            attachment->UpdateActiveMap(*map);
        if (rewardedAdManager) {
            // Passes null when the map has no model, instead of calling UpgradeManager through a
            // null pointer.
            rewardedAdManager->UpdateActiveMap(map->Model() != nullptr ? &map->Model()->UpgradeManager()
                                                                       : nullptr);
            StartupJournal::Record("RewardedAdManagerModel.UpdateActiveMap");
        }
        if (audioModel) {
            audioModel->Music().UpdateActiveMap(map->VisualId());
            StartupJournal::Record("MusicModel.UpdateActiveMap");
        }
        StartupJournal::Record("OnGameContextInitialized");
        gameContextInitialized.Invoke();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

namespace {
// Gives each part its own try block, so one that throws cannot prevent the rest from being
// disposed. The name appears in the log to show which part failed. Only std::exception and its
// descendants are caught.
template <class F>
void DisposePart(const char* name, F&& dispose) {
    try {
        dispose();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[GameSession] Disposing ") + name + " failed.");
        Engine::Debug::LogException(e);
    }
}
}  // namespace

// Disposes the parts but does not free them: the owning pointers remain set until the session is
// destroyed, so a part disposed later can still refer to one disposed earlier. The order is chosen
// by dependency and is not simply the reverse of construction. A session that stopped early is
// handled by the null tests.
void GameSession::Terminate() {
    if (terminated)
        return;
    // Set before any disposal, so a nested call made by a part being disposed returns at once.
    // Initialize reads the same flag after its await, and abandons the start if the session ended
    // meanwhile.
    terminated = true;
    StartupJournal::Record("GameSession.Terminate");
    // A session whose composition stopped early has no UI manager: it is skipped like every other part.
    if (uiManager)
        DisposePart("the UI manager", [&] {
            StartupJournal::Record("UIManager.Dispose");
            uiManager->Dispose();
        });
    if (cloudSaveManager)
        DisposePart("the cloud save", [&] {
            cloudSaveManager->Dispose();
            StartupJournal::Record("CloudSaveManager.Dispose");
        });
    if (audioModel) {
        DisposePart("the audio", [&] { audioModel->Dispose(); });
        // Recorded outside the guarded call, so it appears even if the disposal threw. Where the
        // record sits inside the lambda after Dispose, as with the camera manager, a failure
        // leaves it out.
        StartupJournal::Record("AudioModel.Dispose");
    }
    if (cameraManager)
        DisposePart("the camera manager", [&] {
            cameraManager->Dispose();
            StartupJournal::Record("CameraManager.Dispose");
        });
    // Disposed ahead of the store, because it was built with the fulfilment manager of the store's
    // model.
    if (cloudBackupManager)
        DisposePart("the cloud backup", [&] {
            cloudBackupManager->Dispose();
            StartupJournal::Record("CloudBackupManager.Dispose");
        });
    if (iapManager)
        DisposePart("the store", [&] {
            iapManager->Dispose();
            StartupJournal::Record("IAPManager.Dispose");
        });
    if (localNotificationManager)
        DisposePart("the reminders", [&] {
            localNotificationManager->Dispose();
            StartupJournal::Record("LocalNotificationManager.Dispose");
        });
    if (closeGamePopupManager)
        DisposePart("the close-game popup", [&] {
            closeGamePopupManager->Dispose();
            StartupJournal::Record("CloseGamePopupManager.Dispose");
        });
    if (upgradableEntityManager)
        DisposePart("the upgradables", [&] {
            upgradableEntityManager->Dispose();
            StartupJournal::Record("UpgradableEntityManagerModel.Dispose");
        });
    // The saga map's nodes and the stage screens follow the stage models, which go with the stage manager.
    if (attachment)
        DisposePart("the attachment", [&] { attachment->Dispose(); });
    if (sagaManager)
        DisposePart("the saga map", [&] { sagaManager->Dispose(); });
    if (stageManager)
        DisposePart("the stage manager", [&] {
            stageManager->Dispose();
            StartupJournal::Record("StageManagerModel.Dispose");
        });
    if (activeContext) {
        DisposePart("the map context", [&] {
            // Unsubscribed first, as in ChangeGameContext, so nothing the context does while being
            // disposed can call back into the half-dismantled session.
            activeContext->OnInitialized().Remove(this, &GameSession::HandleContextInitialized);
            activeContext->Dispose();
        });
        StartupJournal::Record("GameContextModel.Dispose");
    }
    if (toastController)
        DisposePart("the toast controller", [&] {
            toastController->Dispose();
            StartupJournal::Record("ToastController.Dispose");
        });
    if (tutorialModel) {
        DisposePart("the tutorial", [&] { tutorialModel->Dispose(); });
        StartupJournal::Record("TutorialModel.Dispose");
    }
    if (tutorialController) {
        DisposePart("the tutorial controller", [&] { tutorialController->Dispose(); });
        StartupJournal::Record("TutorialController.Dispose");
    }
    if (companionModel) {
        DisposePart("the narrator", [&] { companionModel->Dispose(); });
        StartupJournal::Record("CompanionModel.Dispose");
    }
    if (rewardedAdManager)
        DisposePart("the rewarded ads", [&] {
            rewardedAdManager->Dispose();
            StartupJournal::Record("RewardedAdManagerModel.Dispose");
        });
    if (shopModel)
        DisposePart("the shop", [&] {
            shopModel->Dispose();
            StartupJournal::Record("ShopModel.Dispose");
        });
    if (rateUsModel)
        DisposePart("the rate-us model", [&] {
            rateUsModel->Dispose();
            StartupJournal::Record("RateUsModel.Dispose");
        });
    if (localNotificationPopup)
        DisposePart("the reminder popup", [&] {
            localNotificationPopup->Dispose();
            StartupJournal::Record("LocalNotificationPopupModel.Dispose");
        });

    // Done after the other parts are disposed, so they could still reach the context through the
    // session until now. From here the map lookups given to the tutorial view return null, while
    // the object itself lives on until the session is released.
    if (activeContext)
        retiredContexts.push_back(std::move(activeContext));
    // The balance follows a process-wide record, which may be gone before the session is released.
    if (gameBalance)
        gameBalance->Dispose();
    // The routines of the session's models end with their host, at once rather than at the end of
    // the frame, since the models may be released before then.
    if (auto* host = coroutineRunner.Get())
        host->StopAllCoroutines();
    // Takes the routine runner with it, along with what was parented to the object, such as the
    // tutorial view. An object that has already gone is skipped.
    if (auto* go = sessionObject.Get())
        Engine::GameObject::Destroy(go);
    // Screens destroyed with the session's object at the end of the frame find no session to close in.
    if (UISessionServices::Current() == &uiServices)
        UISessionServices::SetCurrent(nullptr);
}

// Runs the routine on the session's host, so it ends with the session at the latest. Once the host
// has gone the routine is dropped without running and an empty handle comes back.
Engine::Coroutine GameSession::StartCoroutine(Engine::Routine routine) {
    auto* host = coroutineRunner.Get();
    if (host == nullptr)
        return {};
    return host->StartCoroutine(std::move(routine));
}

// Accepts the empty handle that StartCoroutine returns without a host, so callers need not test it
// first. With the host gone there is nothing left to stop.
void GameSession::StopCoroutine(const Engine::Coroutine& handle) {
    if (!handle)
        return;
    if (auto* host = coroutineRunner.Get())
        host->StopCoroutine(handle);
}
