#include "app/startup/ApplicationSession.h"
#include "app/startup/DebugOptionsSession.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/context/GameContextModelFactory.h"
#include "app/session/AppTrackingTransparencyManagerFactory.h"
#include "app/startup/ApplicationPauseNotifier.h"
#include "app/startup/SplashScreen.h"
#include "common/shell/SceneNames.h"
#include "common/version/VersionInfo.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/extensions/DeviceInformationUtils.h"
#include "foundation/json/JsonSerializationInitializer.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "monetization/ads/network/AdManagerFactory.h"
#include "monetization/ads/network/AdMobProviderFactory.h"
#include "monetization/ads/network/AdsAnalyticsSettings.h"
#include "online/analytics/FirebaseAnalyticsManager.h"
#include "online/analytics/GAAnalyticsManager.h"
#include "online/analytics/SessionTimeModel.h"
#include "online/analytics/TestGroupAnalyticsManager.h"
#include "online/auth/AuthState.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "platform/device/DeviceId.h"
#include "platform/notifications/NotificationTraySim.h"
#include "platform/review/InAppReviewSim.h"
#include "settings/debug/QuorvaneDebugOptions.h"
#include "ui/kit/sorting_order/CanvasSortingOrderSettings.h"

using Quorvane::Threading::MainThread;
using Quorvane::Threading::TaskRunner;

namespace {
constexpr const char* StoreCataloguePath = "Store/LocalStoreCatalogue";

/// The Facebook service as the facade sees it: the Facebook manager's app events, once it exists.
class FacebookSink final : public Platform::Analytics::IAnalyticsSink {
public:
    void Record(std::string name, Platform::Analytics::Parameters params) override {
        if (auto* manager = ApplicationSession::Facebook())
            manager->Record(name, params);
    }
};
}  // namespace

IApplicationPauseNotifier* ApplicationSession::PauseNotifier() {
    return pauseNotifier;
}

void ApplicationSession::OnAppLaunch() {
    // The developers' options join the debug console once per process (builds with the debug panel only).
    static DebugOptionsSession debugSession;
    QuorvaneDebugOptions::Init(debugSession);
    // Every canvas of the splash already sorts by it: without it the start stops here, naming it.
    (void)CanvasSortingOrderSettings::Instance();
    crashlytics = std::make_unique<CrashlyticsManager>([]() -> FirebaseCrashlytics* {
        auto* hub = sharedFirebase.load();
        return hub != nullptr ? &hub->Crashlytics() : nullptr;
    });
    StartupJournal::Record("CrashlyticsManager");
    InitializeAudioListener();
    Quorvane::Serialization::JsonSerializationInitializer::Initialize();
    StartupJournal::Record("JsonSerializationInitializer.Initialize");
    MainThread::Initialize(true);
    StartupJournal::Record("MainThread.Initialize");
    Quorvane::Persistence::PersistenceFileManager::Initialize(Engine::Application::persistentDataPath());
    StartupJournal::Record("PersistenceFileManager.Initialize");
    persistence = Quorvane::Persistence::Persistence<GameSaveData>::Builder()
                      .WithMigrations(std::make_unique<VelmoraSaveMigration>())
                      .WithCryptography()
                      .Build<::Persistence>();
    StartupJournal::Record("Persistence");
    Quorvane::SplashScreen::SplashScreen::SetLoadingScene(SceneNames::Loading);
    Quorvane::SplashScreen::SplashScreen::SetSoundActive(
        persistence->LoadSettings<GameSettingsData>().isSoundActive);
}

void ApplicationSession::InitializeAudioListener() {
    if (audioListener != nullptr)
        return;
    auto* go = Engine::Resources::Instantiate("AudioListener");
    Engine::GameObject::DontDestroyOnLoad(go);
    audioListener = go->GetTransform();
    StartupJournal::Record("AudioListener");
}

Engine::Task<> ApplicationSession::Initialize() {
    if (!exceptionHookInstalled) {
        exceptionHookInstalled = true;
        Engine::Application::UnhandledException().Add(
            [](const std::string& text) { Engine::Debug::LogError("Uncaught Exception: " + text); });
    }
    if (pauseNotifier != nullptr)
        co_return;
    try {
        version = SemanticVersion(Engine::Application::version());
        StartupJournal::Record("Version " + version.ToString());
        CreateAnalyticsManager();
        buildNumber = VersionInfo::RequireVersionInfo().buildNumber;
        StartupJournal::Record("BuildNumber '" + buildNumber + "'");
        Engine::Application::Quitting().Add([] { HandleQuit(); });
        auto* go = Engine::GameObject::Create("ApplicationSession");
        Engine::GameObject::DontDestroyOnLoad(go);
        pauseNotifier = go->AddComponent<ApplicationPauseNotifier>();
        pauseNotifier->OnPause().Add([](bool paused) { HandlePause(paused); });
        StartupJournal::Record("ApplicationPauseNotifier");
        co_await InitializeComponents();
    } catch (const std::exception& e) {
        // A quit during the start ends it: what the quit cut short is no failure.
        if (isQuitting)
            co_return;
        // Without its services no session can be built: the start stops here instead of waiting on the
        // loading screen for ever.
        Engine::Debug::LogException(e);
        Engine::Application::QuitWithError(std::string("Start-up stopped: ") + e.what());
    }
}

void ApplicationSession::CreateAnalyticsManager() {
    const auto& folder = Engine::Application::persistentDataPath();
    auto recorder = [&](const char* service) {
        auto made = std::make_shared<Platform::Analytics::AnalyticsRecorder>(service, folder);
        made->SetMainThread(std::this_thread::get_id());
        return made;
    };
    analyticsRecorders.Firebase = recorder("firebase");
    analyticsRecorders.EngineAnalytics = recorder("engine");
    analyticsRecorders.Facebook = recorder("facebook");
    analyticsRecorders.Singular = recorder("singular");
    analyticsRecorders.GameAnalytics = recorder("gameanalytics");
    facebookSim = std::make_unique<Platform::Social::FacebookSim>(analyticsRecorders.Facebook);
    AnalyticsManager::Services services;
    auto gameAnalytics = std::make_shared<GAAnalyticsManager>(analyticsRecorders.GameAnalytics);
    services.sinks = {std::make_shared<FirebaseAnalyticsManager>([] { return sharedFirebase.load(); },
                                                                 analyticsRecorders.Firebase),
                      analyticsRecorders.EngineAnalytics, std::make_shared<FacebookSink>(),
                      analyticsRecorders.Singular, gameAnalytics};
    services.gameAnalytics = gameAnalytics;
    services.facebook = []() -> ::FacebookManager* { return facebookManager.get(); };
    services.version = version;
    services.currentUserId = [] { return user ? user->UserId() : std::string(); };
    services.counters = []() -> IAnalytics* { return gameSession ? gameSession->Analytics() : nullptr; };
    services.activeMap = []() -> std::optional<MapId> {
        auto* context = gameSession ? gameSession->ActiveContext() : nullptr;
        if (context == nullptr || !context->Initialized())
            return std::nullopt;
        return context->Id();
    };
    services.facebookInitialized = [] { return facebookManager && facebookManager->Initialized(); };
    services.isTablet = [] { return Quorvane::Utils::DeviceInformationUtils::IsTablet(); };
    services.schedule = [](std::function<void()> action) {
        Quorvane::Threading::MainThread::Schedule(std::move(action));
    };
    analyticsManager = std::make_unique<AnalyticsManager>(persistence.get(), std::move(services));
    StartupJournal::Record("AnalyticsManager");
    crashHandler = std::make_unique<AnalyticsCrashHandler>(
        *analyticsManager, [](std::function<void()> action) { MainThread::Schedule(std::move(action)); },
        [](const AnalyticsCrashHandler::LogException& e) {
            if (auto* hub = sharedFirebase.load())
                hub->Crashlytics().LogException(e.TypeName(), e.what(), e.StackTrace());
        });
}

Engine::Task<> ApplicationSession::InitializeRemoteSettingsOnWorker() {
    return TaskRunner::Instance().Run([] { return Quorvane::RemoteConfig::RemoteSettings::Initialize(); });
}

Engine::Task<> ApplicationSession::InitializeComponents() {
    settings = std::make_unique<GameSettingsModel>(*persistence);
    StartupJournal::Record("GameSettingsModel");
    firebaseSim =
        std::make_unique<Platform::Firebase::FirebaseSim>(Engine::Application::persistentDataPath());
    FirebaseManager::Services hubServices;
    hubServices.remoteConfig.hasConnection = [] {
        return !connectionVerifier || connectionVerifier->HasConnection();
    };
    hubServices.remoteConfig.evaluateTestGroups = [] {
        if (analyticsManager)
            TestGroupAnalyticsManager::Evaluate(*analyticsManager);
    };
    hubServices.analytics = analyticsManager.get();
    hubServices.setCrashMetadata = [](const std::string& key, const std::string& value) {
        if (crashlytics)
            crashlytics->SetMetadata(key, value);
    };
    hubServices.schedule = [](std::function<void()> action) { MainThread::Schedule(std::move(action)); };
    hubServices.counters = []() -> const ::Analytics* {
        return gameSession ? dynamic_cast<const ::Analytics*>(gameSession->Analytics()) : nullptr;
    };
    receiptBackend = std::make_unique<Platform::Store::ReceiptValidationBackend>(
        Engine::Application::persistentDataPath());
    receiptBackend->Register(firebaseSim->Functions());
    store = std::make_unique<Platform::Store::LocalStore>(
        Engine::Application::persistentDataPath(),
        Platform::Store::LocalStore::ParseCatalogue(Engine::Resources::RequireText(StoreCataloguePath),
                                                    StoreCataloguePath));
    store->SetBuyer([](const std::string& productId) {
        if (gameSession && gameSession->IAPManager() && gameSession->IAPManager()->Model())
            gameSession->IAPManager()->Model()->StoreListener().InitiatePurchase(productId);
    });
    // The store answers on the main thread, at the frames its clock reaches the scripted moments.
    storeClock = Engine::Runtime::InputPhase().Add(
        [] { store->SetNow(Engine::Time::realtimeSinceStartupAsDouble()); });
    store->SetNow(Engine::Time::realtimeSinceStartupAsDouble());
    auto hub = std::make_unique<FirebaseManager>(*firebaseSim, std::move(hubServices));
    FirebaseManager* hubPointer = hub.get();
    firebase = std::move(hub);
    sharedFirebase.store(firebase.get());
    StartupJournal::Record("FirebaseManager");
    // The platforms' clocks follow the engine's real time, frame by frame, and the device's tray shows
    // the notifications that fell due by the wall clock, as the device does while the game runs.
    platformClock = Engine::Runtime::InputPhase().Add([] {
        double now = Engine::Time::realtimeSinceStartupAsDouble();
        firebaseSim->SetNow(now);
        facebookSim->SetNow(now);
        Platform::Notifications::NotificationTraySim::Device().FireDue();
        Platform::Review::InAppReviewSim::Device().StepFrame();
    });
    Quorvane::RemoteConfig::RemoteConfigHub::SetProvider(
        []() -> Quorvane::RemoteConfig::RemoteConfigManager* {
            return firebase ? &firebase->RemoteConfig() : nullptr;
        });
    SetCrashlyticsBaseMetadata();
    connectionVerifier = std::make_unique<ConnectionVerifier>(pauseNotifier);
    connectionVerifier->Initialize();
    StartupJournal::Record("ConnectionVerifier");
    Quorvane::RemoteConfig::RemoteSettings::LoadIsLocalRemoteSettings();
    StartupJournal::Record("RemoteSettings.LoadIsLocalRemoteSettings");
    co_await InitializeRemoteSettingsOnWorker();
    // The quit path runs this on to its end with the frames stopped: no service is started for a game
    // that has quit.
    if (isQuitting)
        co_return;
    StartupJournal::Record("RemoteSettings.Initialize");
    trackingAuthorization = std::make_unique<Platform::Consent::TrackingAuthorizationSim>(
        Engine::Application::persistentDataPath());
    trackingAuthorization->SetPost(
        [](std::function<void()> action) { Quorvane::Threading::MainThread::Schedule(std::move(action)); });
    attManager = AppTrackingTransparencyManagerFactory::Create(*analyticsManager, *trackingAuthorization);
    StartupJournal::Record("AppTrackingTransparencyManager");
    playGamesSim = std::make_unique<Platform::Auth::PlayGamesSim>(Engine::Application::persistentDataPath());
    ::User::Services userServices;
    userServices.firebase = hubPointer;
    userServices.persistence = persistence.get();
    userServices.playGames = playGamesSim.get();
    userServices.facebook = facebookSim.get();
    userServices.hasConnection = [] { return !connectionVerifier || connectionVerifier->HasConnection(); };
    userServices.connectionStatusChanged = &connectionVerifier->OnConnectionStatusChanged();
    userServices.deviceUniqueIdentifier =
        Platform::Device::DeviceId::LoadOrCreate(Engine::Application::persistentDataPath());
    user = std::make_unique<::User>(*settings, std::move(userServices));
    StartupJournal::Record("User");
    achievementReporter =
        std::make_unique<SocialAchievementReporter>(user->AuthHandler().PlatformAuth(), *playGamesSim);
    settings->SetPlayerIdSource([] { return user ? user->FirebaseId() : std::string(); });
    user->OnFirebaseAuthStateChange().Add([](AuthState s) { HandleAuthStateChange(s); });
    gaManager = std::make_unique<GAManager>();
    StartupJournal::Record("GAManager");
    gaManager->Initialize();
    adNetwork = std::make_unique<Platform::Ads::AdNetworkSim>(Engine::Application::persistentDataPath());
    adNetwork->SetPost(
        [](std::function<void()> action) { Quorvane::Threading::MainThread::Schedule(std::move(action)); });
    // Headless runs repeat exactly, so there the network answers at frame boundaries unless told otherwise.
    if (Engine::Runtime::Headless() && !adNetwork->DeliveryScripted())
        adNetwork->SetDelivery(Platform::Ads::AdNetworkSim::Delivery::Inline,
                               [](std::function<void()> action) {
                                   Quorvane::Threading::MainThread::Schedule(std::move(action));
                               });
    // The network's clock follows the engine's real time, frame by frame.
    adNetworkClock = Engine::Runtime::InputPhase().Add(
        [] { adNetwork->SetNow(Engine::Time::realtimeSinceStartupAsDouble()); });
    adNetwork->SetNow(Engine::Time::realtimeSinceStartupAsDouble());
    auto adProvider = AdMobProviderFactory::Create(*CoroutineRunner::Instance(), *connectionVerifier,
                                                   attManager->Model(), *adNetwork);
    adManager = AdManagerFactory::Create(nullptr, *analyticsManager, AdsAnalyticsSettings(),
                                         attManager->Model(), std::move(adProvider));
    StartupJournal::Record("AdManager");
    singularManager = std::make_unique<Quorvane::Singular::SingularManager>(
        attManager->Model(), *analyticsManager, *adManager, analyticsRecorders.Singular);
    StartupJournal::Record("SingularManager");
    (void)adManager->Initialize();
    firebase->InitializeFirebase();
    StartupJournal::Record("FirebaseManager.InitializeFirebase");
    facebookManager = std::make_unique<::FacebookManager>(*facebookSim, onPause);
    StartupJournal::Record("FacebookManager");
    facebookManager->Initialize();
}

void ApplicationSession::SetCrashlyticsBaseMetadata() {
    auto userId = persistence->GetLastKnownUserId();
    if (!userId.empty())
        crashlytics->SetUserId(userId);
    crashlytics->SetMetadata("game_version", Engine::Application::version());
}

Engine::Task<> ApplicationSession::InitializeGame() {
    if (gameSession) {
        Engine::Debug::LogError("[ApplicationSession] Multiple GameSession initialization denied.");
        co_return;
    }
    gameSession = std::make_unique<::GameSession>(GameSessionDependencies{
        .gameContextModelFactory = std::make_unique<GameContextModelFactory>(),
        .sessionTimeModelFactory = std::make_unique<SessionTimeModelFactory>(*analyticsManager),
        .persistence = persistence.get(),
        .analyticsManager = analyticsManager.get(),
        .firebase = firebase.get(),
        .gameSettings = settings.get(),
        .pauseNotifier = pauseNotifier,
        .user = user.get(),
        .version = version,
        .appTrackingTransparencyManager = attManager.get(),
        .connectionVerifier = connectionVerifier.get(),
        .audioListener = audioListener,
        .singular = singularManager.get(),
        .adManager = adManager.get(),
        .store = store.get(),
        .applicationState = &applicationState,
        .reloadWithNewSave =
            [](std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> save) {
                ReloadWithNewSave(std::move(save));
            },
    });
    GameSession::SetCurrent(gameSession.get());
    co_await gameSession->Initialize();
    if (crashlytics && persistence)
        crashlytics->SetMetadata("loaded_version", persistence->LoadedVersion().ToString());
}

void ApplicationSession::HandlePause(bool paused) {
    (void)persistence->Flush(false);
    if (paused && analyticsManager)
        analyticsManager->PlayTime();
    onPause.Invoke(paused);
}

void ApplicationSession::HandleQuit() {
    Engine::Debug::Log("Application Quitting");
    isQuitting = true;
    // The dispatcher goes with the scene objects after this; what the work under way posts to it from
    // now on is run by FinishPendingWork.
    MainThread::Close();
    try {
        // The save is flushed even when no session was ever made.
        if (gameSession)
            gameSession->Terminate();
        if (persistence)
            quitFlush = persistence->Flush(false);
        StartupJournal::Record("Persistence.Flush");
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    // A sign-in under way ends before the services it steps through are disposed.
    SettleOnlineWork();
    if (attManager)
        attManager->Dispose();
    if (firebase)
        firebase->Dispose();
    if (user)
        user->Dispose();
}

void ApplicationSession::HandleAuthStateChange(AuthState state) {
    if (state != AuthState::Connected)
        return;
    if (analyticsManager)
        analyticsManager->Login();
    if (crashlytics && user)
        crashlytics->SetUserId(user->FirebaseId());
}

void ApplicationSession::Reload() {
    if (crashlytics)
        crashlytics->SetMetadata("game_reloaded", "true");
    ReloadWithNewSave(persistence ? persistence->GameSaveFile() : nullptr);
}

void ApplicationSession::ReloadWithNewSave(
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile) {
    Engine::Debug::Log("Reloading application");
    MainThread::Schedule(
        [file = std::move(gameSaveFile)]() mutable { (void)ReloadOnMainThread(std::move(file)); });
}

namespace {
Engine::Task<> WhenDone(std::shared_ptr<Engine::AsyncOperation> op) {
    Engine::TaskCompletionSource<> done;
    if (!op || op->IsDone()) {
        done.TrySetResult();
    } else {
        op->Completed().Add([done](Engine::AsyncOperation*) mutable { done.TrySetResult(); });
    }
    co_await done.GetTask();
}
}  // namespace

// Not a coroutine: a lambda made inside a co_await expression is mishandled by GCC 12.
Engine::Task<> ApplicationSession::ReplaceSaveOnWorker(
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile) {
    if (gameSaveFile) {
        return TaskRunner::Instance().Run(
            [file = std::move(gameSaveFile)] { return persistence->Overwrite(file); });
    }
    return TaskRunner::Instance().Run([] { return persistence->Delete(); });
}

Engine::Task<> ApplicationSession::ReloadOnMainThread(
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile) {
    Engine::SceneManager::CreateScene("Reload");
    co_await WhenDone(Engine::SceneManager::UnloadSceneAsync(SceneNames::Main));
    if (gameSession)
        gameSession->Terminate();
    ReleaseGameSession();
    bool reloaded = false;
    try {
        co_await ReplaceSaveOnWorker(std::move(gameSaveFile));
        co_await persistence->Load(version, false);
        reloaded = true;
    } catch (const std::exception& e) {
        // The session is gone already: rather than leave the player on an empty scene, the game starts
        // afresh from the loading scene, whose session loads the save again.
        Engine::Debug::LogError(
            "[ApplicationSession] The reload could not replace or load the save; the game starts afresh.");
        Engine::Debug::LogException(e);
    }
    if (reloaded)
        Engine::Debug::Log("Application reloaded");
    onReload.Invoke();
    try {
        Engine::SceneManager::LoadScene(SceneNames::Loading, Engine::LoadSceneMode::Single);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        Engine::Application::QuitWithError(
            std::string("The loading scene could not be loaded after a reload: ") + e.what());
    }
}

std::string ApplicationSession::QuitSaveError() {
    if (!quitFlush.Valid() || quitFlush.IsCompletedSuccessfully())
        return {};
    if (!quitFlush.IsCompleted())
        return "the last save had not finished when the process ended";
    try {
        std::rethrow_exception(quitFlush.Exception());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

bool ApplicationSession::RunPendingWorkOnce() {
    // Headless runs hold the workers' and the services' jobs until they are settled; elsewhere they run
    // by themselves and only the workers' pool can be waited for.
    if (Engine::BackgroundWork::FrameLocked())
        Engine::BackgroundWork::Settle();
    else
        TaskRunner::Instance().WaitIdle();
    return MainThread::Drain();
}

void ApplicationSession::FinishPendingWork() {
    // Each round may start the next step of a routine on the other side; bounded, so work that keeps
    // posting itself cannot hold the process open.
    for (int round = 0; round < 1000 && RunPendingWorkOnce(); ++round) {
    }
}

void ApplicationSession::SettleOnlineWork() {
    // A sign-in or a cloud transfer still running holds the user, its handlers and the hub, and may step
    // through the main thread, as does the hub's sign-out of a sign-in nobody asked for: refuse new
    // sign-ins, then run the queues by hand until the running work is over. Bounded, so a platform that
    // never answers cannot hold the process open.
    if (user)
        user->Close();
    if (firebase)
        firebase->Auth().Close();
    const auto idle = [] { return (!user || user->Idle()) && (!firebase || firebase->Auth().Idle()); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!idle()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Engine::Debug::LogError("Online work was still running when the application closed");
            return;
        }
        if (!RunPendingWorkOnce() && !idle())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ApplicationSession::ReleaseGameSession() {
    GameSession::SetCurrent(nullptr);
    gameSession.reset();
}

void ApplicationSession::Release() {
    // The crash handler reports from any thread: it goes first, while what it reports to still exists.
    crashHandler.reset();
    SettleOnlineWork();
    ReleaseGameSession();
    // The session's last flush may have started an upload.
    SettleOnlineWork();
    // No refresh reads the hub once the provider is forgotten. The hub goes next: its destruction waits
    // for a fetch routine's call into what the routines use (the connection check, the test groups'
    // report), which is released below.
    Quorvane::RemoteConfig::RemoteConfigHub::SetProvider(nullptr);
    sharedFirebase.store(nullptr);
    // The user goes before the hub whose sign-in it follows.
    achievementReporter.reset();
    user.reset();
    playGamesSim.reset();
    firebase.reset();
    facebookManager.reset();
    singularManager.reset();
    adManager.reset();
    if (adNetworkClock != 0)
        Engine::Runtime::InputPhase().Remove(adNetworkClock);
    adNetworkClock = 0;
    adNetwork.reset();
    gaManager.reset();
    attManager.reset();
    trackingAuthorization.reset();
    connectionVerifier.reset();
    if (platformClock != 0)
        Engine::Runtime::InputPhase().Remove(platformClock);
    platformClock = 0;
    firebaseSim.reset();
    if (storeClock != 0)
        Engine::Runtime::InputPhase().Remove(storeClock);
    storeClock = 0;
    store.reset();
    // After the functions host, whose thread may still be inside one of its checks.
    receiptBackend.reset();
    settings.reset();
    analyticsManager.reset();
    facebookSim.reset();
    analyticsRecorders = {};
    quitFlush = {};
    persistence.reset();
    crashlytics.reset();
    audioListener = nullptr;
    pauseNotifier = nullptr;
}

void ApplicationSession::ResetForTests() {
    Release();
    Quorvane::RemoteConfig::RemoteSettings::ResetForTests();
    Quorvane::RemoteConfig::RemoteSettingsHolders::ResetForTests();
    version = SemanticVersion();
    buildNumber.clear();
    isQuitting = false;
    exceptionHookInstalled = false;
    onReload.Clear();
    onPause.Clear();
    StartupJournal::Clear();
}
