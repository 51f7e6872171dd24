/*
 * Runs the application's start, pause, reload and quit in a headless process and checks what each
 * leaves behind. StartupTest subscribes to scene loads and unloads before the process starts; its
 * tests then launch, step frames until a condition holds and read the scene events, the log lines,
 * the StartupJournal steps and the captured analytics. These records grow during a test, so the
 * reload tests clear the scene events and count journal steps. RemoteConfigWaitTest repeats one
 * loading-scene routine for each row of a table. The last two tests call plain helpers and start
 * no process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/ApplicationSession.h"
#include "app/startup/DestroyOnReload.h"
#include "app/startup/GameScenes.h"
#include "app/startup/LoadingScene.h"
#include "app/startup/SceneUtils.h"
#include "common/shell/SceneNames.h"
#include "common/version/VersionInfo.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/Reachability.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "online/analytics/Analytics.h"
#include "persistence/PersistenceFileManager.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/kit/input/QuorvaneInputModule.h"

namespace {

// A scene event, with "loaded" or "unloaded" in what and the engine time of the callback. The name
// is copied, so the entry can still be read after the scene is gone.
struct SceneEvent {
    std::string what;
    std::string scene;
    float time;
};

class StartupTest : public AppProcessTest {
protected:
    // The handlers are added before a test calls Launch(), so the load of the very first scene is
    // recorded as well.
    void SetUp() override {
        AppProcessTest::SetUp();
        Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene* s, Engine::LoadSceneMode) {
            events.push_back({"loaded", s->Name(), Engine::Time::time()});
        });
        Engine::SceneManager::SceneUnloaded().Add([this](Engine::Scene* s) {
            events.push_back({"unloaded", s->Name(), Engine::Time::time()});
        });
    }
    // Launching is left to each test, because some must first write a script file or change the
    // resource root that the start reads.
    static void Launch() { StartProcess(); }
    // False means that 2000 frames, about 33 s, were not enough; callers assert the result before
    // they look at the loaded game.
    static bool RunUntilLoaded() { return StepUntil(Loaded, 2000); }
    // Returns the first match, or null if there is none. The pointer leads into events, so it is
    // valid only until that vector grows or is cleared.
    const SceneEvent* Find(const std::string& what, const std::string& scene) const {
        for (const auto& e : events) {
            if (e.what == what && e.scene == scene)
                return &e;
        }
        return nullptr;
    }
    // Whole log entries are compared, not parts of them, so the text must include any prefix.
    int Count(const std::string& text) const {
        return static_cast<int>(std::count(logs.begin(), logs.end(), text));
    }
    /// How many game sessions have started their initialization; a reload's new session may take the
    /// address of the one it replaced, so sessions are told apart by this count, not by pointer.
    static int SessionsStarted() {
        const auto& steps = StartupJournal::Steps();
        return static_cast<int>(std::count(steps.begin(), steps.end(), "GameSession.Initialize"));
    }

    std::vector<SceneEvent> events;
};

TEST_F(StartupTest, TheSceneChainRunsInOrderWithItsMinimumTimes) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    std::vector<std::string> loadOrder;
    for (const auto& e : events) {
        if (e.what == "loaded")
            loadOrder.push_back(e.scene);
    }
    // The session loads the saga map at once, beside "Main", before the saved map.
    EXPECT_EQ(loadOrder, (std::vector<std::string>{"SplashScreen", "Loading", "Main", "SagaMap", "Map0"}));
    const auto* splashGone = Find("unloaded", "SplashScreen");
    const auto* loadingUp = Find("loaded", "Loading");
    const auto* loadingGone = Find("unloaded", "Loading");
    ASSERT_TRUE(splashGone && loadingUp && loadingGone);
    // The splash scene may not go before 1 s of engine time, and the loading scene has to stay for
    // at least 2 s.
    EXPECT_GE(splashGone->time, 1.0f);
    // The small allowance absorbs float rounding in the subtraction: 1.9995 s still passes.
    EXPECT_GE(loadingGone->time - loadingUp->time, 2.0f - 1e-3f);
    EXPECT_NE(Engine::SceneManager::GetSceneByName(SceneNames::Main), nullptr);
}

TEST_F(StartupTest, StartUpBuildsTheProcessServicesInTheirOrder) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    // The version and build number entries are built from the running values, so a new version
    // needs no change here.
    const std::vector<std::string> expected = {
        "CrashlyticsManager",
        "AudioListener",
        "JsonSerializationInitializer.Initialize",
        "MainThread.Initialize",
        "PersistenceFileManager.Initialize",
        "Persistence",
        "Version " + Engine::Application::version(),
        "AnalyticsManager",
        "BuildNumber '" + VersionInfo::LoadVersionInfo().buildNumber + "'",
        "ApplicationPauseNotifier",
        "GameSettingsModel",
        "FirebaseManager",
        "ConnectionVerifier",
        "RemoteSettings.LoadIsLocalRemoteSettings",
        "RemoteSettings.Initialize",
        "AppTrackingTransparencyManager",
        "User",
        "GAManager",
        "AdManager",
        "SingularManager",
        "FirebaseManager.InitializeFirebase",
        "FacebookManager"};
    // The session's own steps follow (their order is checked with the session) and the loading scene's
    // fade-out comes last.
    const auto& steps = StartupJournal::Steps();
    // There must be more steps than expected ones: the range below takes the first 22, and
    // steps[22] is read after it.
    ASSERT_GT(steps.size(), expected.size());
    EXPECT_EQ(
        std::vector<std::string>(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(expected.size())),
        expected);
    EXPECT_EQ(steps[expected.size()], "GameSession.Initialize");
    EXPECT_EQ(steps.back(), "FadeToBlackSceneTransition.FadeOut");
    EXPECT_EQ(ApplicationSession::Tenjin(), nullptr);
    EXPECT_EQ(ApplicationSession::Crashlytics()->Metadata().at("game_version"),
              Engine::Application::version());
}

TEST_F(StartupTest, EventsOfTheCloudCheckReachTheFirebaseJournalAfterItInOrder) {
    // The script must exist before the launch. Its half second of delay, about 30 frames, is the
    // window in which events are sent during the check.
    Testing::WriteFile(dataDir / "firebase-script.json",
                       R"({"dependencyStatus": "Available", "delaySeconds": 0.5})");
    Launch();
    ASSERT_TRUE(StepUntil([] { return ApplicationSession::Firebase() != nullptr; }, 400));
    auto* hub = ApplicationSession::Firebase();
    // The hub exists before its check begins, so this second wait is needed to send the next
    // events while the check is still running.
    ASSERT_TRUE(StepUntil([&] { return hub->IsCheckingDependencies(); }, 400));
    ApplicationSession::Analytics()->Login();
    ApplicationSession::Analytics()->OpenScreen("during", "check");
    // 60 frames are twice the scripted delay.
    ASSERT_TRUE(StepUntil([&] { return hub->Available(); }, 60));
    ApplicationSession::Analytics()->OpenScreen("after", "check");
    auto sink = ApplicationSession::AnalyticsSinks().Firebase;
    // Flushing comes before the journal file is read, so that the events are in the file and not
    // just in memory.
    sink->Flush();
    auto names = sink->CapturedNames();
    // Gives the position of a name in the captured list, or its end if missing; an event sent
    // earlier must have the smaller position.
    auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name); };
    ASSERT_NE(at("Login"), names.end());
    EXPECT_LT(at("Login"), at("screen_during"));
    EXPECT_LT(at("screen_during"), at("screen_after"));
    EXPECT_NE(Testing::ReadFile(dataDir / "analytics" / "firebase.jsonl").find("screen_during"),
              std::string::npos);
    EXPECT_EQ(ApplicationSession::Crashlytics()->Metadata().at("firebase_status"), "Available");
    auto* platform = ApplicationSession::FirebasePlatform();
    platform->Crashlytics().Flush();
    EXPECT_EQ(platform->Crashlytics().CustomKeys().at("game_version"), Engine::Application::version());
}

TEST_F(StartupTest, AMissingCloudPlatformIsLoggedAndNothingReachesFirebase) {
    // The status text has to match letter for letter in the script, the log line and the metadata,
    // since it is passed through unchanged.
    Testing::WriteFile(dataDir / "firebase-script.json", R"({"dependencyStatus": "UnavilableMissing"})");
    Launch();
    // The game still loads fully without the cloud platform.
    ASSERT_TRUE(RunUntilLoaded());
    ApplicationSession::Analytics()->Login();
    // The sink must be empty even of the events sent during the start, not just of this login.
    EXPECT_TRUE(ApplicationSession::AnalyticsSinks().Firebase->CapturedNames().empty());
    EXPECT_EQ(Count("Failed to fix firebase dependencies. Status=UnavilableMissing"), 1);
    EXPECT_EQ(ApplicationSession::Crashlytics()->Metadata().at("firebase_status"), "UnavilableMissing");
}

TEST_F(StartupTest, ASecondGameSessionIsRefusedAndTheFirstKept) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    GameSession* first = GameSession::Current();
    (void)ApplicationSession::InitializeGame();
    // Comparing pointers is sound here: the first session is still alive, so no other object can
    // have its address.
    EXPECT_EQ(GameSession::Current(), first);
    EXPECT_EQ(Count("[ApplicationSession] Multiple GameSession initialization denied."), 1);
}

TEST_F(StartupTest, PauseAndResumeFlushAndRaiseOnPause) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    std::vector<bool> seen;
    // Both handlers are added after loading, so they see nothing but the two SetPaused() calls.
    ApplicationSession::OnPause().Add([&](bool p) { seen.push_back(p); });
    int flushes = 0;
    ApplicationSession::Persistence()->OnFlush().Add([&](bool) { ++flushes; });
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // The pause and the resume each write the save once.
    EXPECT_EQ(flushes, 2);
    auto sent = ApplicationSession::AnalyticsSinks().Firebase->CapturedNames();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "playtime"), 1);
}

// The session's clock writes the save every 300 s of the game session: a run of 301 s writes it once,
// at 300 s, and nothing else in an idle session writes it meanwhile.
TEST_F(StartupTest, ThreeHundredAndOneSecondsOfASessionFlushTheSaveOnceAtThreeHundredSeconds) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    const IAnalytics& counters = *GameSession::Current()->Analytics();
    std::vector<std::int64_t> flushedAt;
    // The session clock is stored for each flush instead of a bare count, so the check covers the
    // moment as well as the number.
    ApplicationSession::Persistence()->OnFlush().Add(
        [&](bool) { flushedAt.push_back(counters.SessionTimePlayed()); });
    // The budget is 305 s of frames, 4 s more than the clock needs to reach 301.
    ASSERT_TRUE(StepUntil([&] { return counters.SessionTimePlayed() >= 301; }, 60 * 305));
    EXPECT_EQ(flushedAt, std::vector<std::int64_t>{300});
}

TEST_F(StartupTest, QuitTerminatesTheSessionAndFlushes) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    // The pointer is kept because Terminated() is read through it after the shutdown; the test
    // relies on the object outliving its termination.
    GameSession* session = GameSession::Current();
    int flushes = 0;
    ApplicationSession::Persistence()->OnFlush().Add([&](bool) { ++flushes; });
    Engine::Application::Quit();
    Engine::Runtime::Shutdown();
    // Waits out the background tasks before the save file is looked for, so the check does not
    // race with them.
    Quorvane::Threading::TaskRunner::Instance().WaitIdle();
    EXPECT_TRUE(ApplicationSession::IsQuitting());
    EXPECT_TRUE(session->Terminated());
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "GameSaves" / "ActiveSave.json"));
    EXPECT_EQ(Count("Application Quitting"), 1);
}

TEST_F(StartupTest, QuitBeforeAnySessionStillFlushes) {
    Launch();
    // These two waits stop the start between the loading scene and the first session: the services
    // are being built, but no GameSession exists yet.
    StepUntil([] { return Engine::SceneManager::GetSceneByName(SceneNames::Loading) != nullptr; }, 200);
    StepUntil([] { return ApplicationSession::PauseNotifier() != nullptr; }, 50);
    ASSERT_EQ(GameSession::Current(), nullptr);
    Engine::Runtime::Shutdown();
    const auto& steps = StartupJournal::Steps();
    // The flush is looked up in the journal, which records it without a handler having to be added
    // during the start.
    EXPECT_NE(std::find(steps.begin(), steps.end(), "Persistence.Flush"), steps.end());
}

TEST_F(StartupTest, ReloadTearsDownTheSessionAndBuildsANewOneWithoutTheMinimumTime) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    // The first session is freed by the reload, so its address may come back for the second: count the
    // sessions made and ended instead of comparing pointers.
    auto countSteps = [](const std::string& step) {
        const auto& steps = StartupJournal::Steps();
        return std::count(steps.begin(), steps.end(), step);
    };
    ASSERT_EQ(countSteps("GameSession.Initialize"), 1);
    auto* marked = Engine::GameObject::Create("Marked");
    // The object would survive ordinary scene changes, so its loss after the reload shows the work
    // of DestroyOnReload. The weak reference turns false once it is destroyed.
    Engine::GameObject::DontDestroyOnLoad(marked);
    marked->AddComponent<DestroyOnReload>();
    Engine::Weak<Engine::GameObject> weakMarked(marked);
    int reloads = 0;
    ApplicationSession::OnReload().Add([&] { ++reloads; });

    ApplicationSession::Reload();
    ASSERT_TRUE(StepUntil([&] { return reloads == 1; }, 100));
    float reloadedAt = Engine::Time::time();
    // Without this, Find() would return the loading scene's unload from the first start.
    events.clear();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_NE(GameSession::Current(), nullptr);
    EXPECT_EQ(countSteps("GameSession.Terminate"), 1);
    EXPECT_EQ(countSteps("GameSession.Initialize"), 2);
    EXPECT_FALSE(weakMarked);
    const auto* loadingGone = Find("unloaded", "Loading");
    ASSERT_NE(loadingGone, nullptr);
    // The first start keeps the loading scene for at least 2 s; less than 1 s here shows that a
    // reload skips that minimum.
    EXPECT_LT(loadingGone->time - reloadedAt, 1.0f);
    EXPECT_EQ(ApplicationSession::Crashlytics()->Metadata().at("game_reloaded"), "true");
}

TEST_F(StartupTest, AMissingDefaultSettingsTextStopsTheStartNamingTheKeyAndTheResource) {
    // The resources are copied to the test's own folder, so removing a file leaves the shared ones
    // untouched.
    const auto resources = folder.Path() / "resources";
    std::filesystem::copy(VELMORA_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    std::filesystem::remove(resources / "Settings" / "Remote" / "energy-settings.json");
    // The root is changed before the launch because the defaults are read during the start.
    Engine::Resources::SetRoot(resources);
    Launch();
    // The test waits for the quit request, not for the loaded game, which this start never
    // reaches.
    ASSERT_TRUE(StepUntil([] { return Engine::Application::IsQuitRequested(); }, 400));
    const std::string& error = Engine::Application::QuitError();
    // The message must name both the settings key, in quotes, and the resource path, without its
    // file extension.
    EXPECT_NE(error.find("\"energySettings\""), std::string::npos) << error;
    EXPECT_NE(error.find("Settings/Remote/energy-settings"), std::string::npos) << error;
    EXPECT_EQ(Find("loaded", SceneNames::Main), nullptr);
    EXPECT_EQ(GameSession::Current(), nullptr);
}

TEST_F(StartupTest, AReloadWhoseSaveCannotBeWrittenStartsAfreshFromTheLoadingScene) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_EQ(SessionsStarted(), 1);
    // Installed after the first load, so it is the reload's save that fails. It reports failure as
    // POSIX write does, with -1 and errno.
    Quorvane::Persistence::PersistenceFileManager::SetWriteFunction(
        [](int, const void*, std::size_t) -> long {
            errno = EIO;
            return -1;
        });
    // Cleared so that the wait below sees the reload's loading scene and not the one from the
    // first start.
    events.clear();
    ApplicationSession::Reload();
    const bool reloadingShown =
        StepUntil([&] { return Find("loaded", SceneNames::Loading) != nullptr; }, 200);
    // Restored before the assertion, because a failed ASSERT returns at once and would leave the
    // failing writer in place for later tests.
    Quorvane::Persistence::PersistenceFileManager::SetWriteFunction({});
    ASSERT_TRUE(reloadingShown) << "the reload left the player on an empty scene";
    EXPECT_EQ(
        Count("[ApplicationSession] The reload could not replace or load the save; the game starts afresh."),
        1);
    ASSERT_TRUE(RunUntilLoaded());
    // Counting gives 2 for the first session and the fresh one, and no quit was requested on the
    // way.
    EXPECT_EQ(SessionsStarted(), 2);
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(StartupTest, AQuitWhoseSaveCannotBeWrittenReportsIt) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(ApplicationSession::QuitSaveError(), "") << "no quit yet";
    // The failing writer stays in place until the tasks are idle, since the save is written during
    // the shutdown and not by the Quit() call alone.
    Quorvane::Persistence::PersistenceFileManager::SetWriteFunction(
        [](int, const void*, std::size_t) -> long {
            errno = EIO;
            return -1;
        });
    Engine::Application::Quit();
    Engine::Runtime::Shutdown();
    Quorvane::Threading::TaskRunner::Instance().WaitIdle();
    Quorvane::Persistence::PersistenceFileManager::SetWriteFunction({});
    // Just a part of the message is checked, so its other details may change.
    EXPECT_NE(ApplicationSession::QuitSaveError().find("Can't write"), std::string::npos)
        << ApplicationSession::QuitSaveError();
}

TEST_F(StartupTest, UncaughtExceptionsAreLoggedWithTheirPrefix) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    // The exception is wrapped and handed over directly, without being thrown; the log line joins
    // the prefix, the type name and the message.
    Engine::Application::ReportUnhandledException(
        std::make_exception_ptr(Engine::InvalidOperationException("lost")));
    EXPECT_EQ(Count("Uncaught Exception: InvalidOperationException: lost"), 1);
}

TEST_F(StartupTest, OneEventSystemWithTheGamesInputModuleOutlivesTheScenesThatBroughtOne) {
    Launch();
    ASSERT_TRUE(RunUntilLoaded());
    int systems = 0;
    std::vector<Engine::Scene*> scenes = Engine::SceneManager::LoadedScenes();
    // The scene of persistent objects is added by hand, so that an event system moved there is
    // counted along with those in the loaded scenes.
    scenes.push_back(Engine::SceneManager::DontDestroyOnLoadScene());
    for (auto* scene : scenes) {
        for (auto* root : scene->GetRootGameObjects())
            systems += root->GetComponent<Engine::EventSystem>() ? 1 : 0;
    }
    EXPECT_EQ(systems, 1);
    EXPECT_EQ(Engine::EventSystem::current()->GetGameObject()->GetScene(),
              Engine::SceneManager::DontDestroyOnLoadScene());
    Engine::EventSystem* current = Engine::EventSystem::current();
    ASSERT_NE(current, nullptr);
    // The cast gives null if another kind of input module is active.
    EXPECT_NE(dynamic_cast<Quorvane::EventSystems::QuorvaneInputModule*>(current->currentInputModule()),
              nullptr);
}

TEST_F(StartupTest, SceneUtilsHoldsTheActivationForAFifthOfASecondThenLoads) {
    Engine::SceneManager::RegisterScene("Probe",
                                        [](Engine::Scene&) { Engine::GameObject::Create("ProbeRoot"); });
    std::shared_ptr<Engine::AsyncOperation> operation;
    bool ended = false;
    // The lambda is a coroutine that uses its captures through the closure object, so routine and
    // the captured locals must live until it has ended.
    auto routine = [&]() -> Engine::Routine {
        co_yield SceneUtils::LoadSceneAsync(
            "Probe", [&](std::shared_ptr<Engine::AsyncOperation> op) { operation = std::move(op); },
            Engine::LoadSceneMode::Additive);
        ended = true;
    };
    CoroutineRunner::Instance()->StartCoroutine(routine());
    // The operation is handed over while StartCoroutine() runs, before any frame is stepped.
    ASSERT_NE(operation, nullptr);
    // 0.2 s of real time is twelve headless frames; the scene stays unactivated until then.
    for (int i = 0; i < 11; ++i)
        Engine::Runtime::Step();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Probe"), nullptr);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(StepUntil([&] { return ended; }, 30));
    EXPECT_TRUE(operation->IsDone());
    // The scene can be found once the routine has ended, so a caller that yields on it may use the
    // scene straight away.
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Probe"), nullptr);
}

struct RemoteConfigWaitCase {
    const char* name;
    bool offline;
    // An empty optional means that the key is absent, which differs from a stored 0.
    std::optional<int> storedBefore;
    int storedAfter;
};

class RemoteConfigWaitTest : public AppProcessTest,
                             public ::testing::WithParamInterface<RemoteConfigWaitCase> {
protected:
    // Reachability is global state, so the offline row must put it back or later tests would run
    // without a network.
    void TearDown() override {
        Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AppProcessTest::TearDown();
    }
};

TEST_P(RemoteConfigWaitTest, NotesWhetherTheFirstStartSawItsRemoteValues) {
    const auto& c = GetParam();
    // Set before the process starts, so that the whole start runs offline.
    if (c.offline)
        Engine::Reachability::Set(Engine::NetworkReachability::NotReachable);
    StartProcess();
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    // The start may already have written this key. Deleting it and storing the row's value gives
    // the second run of the routine a known beginning.
    Engine::PlayerPrefs::DeleteKey(LoadingScene::REMOTE_CONFIG_FETCHED);
    if (c.storedBefore)
        Engine::PlayerPrefs::SetInt(LoadingScene::REMOTE_CONFIG_FETCHED, *c.storedBefore);
    bool ended = false;
    auto routine = [&]() -> Engine::Routine {
        co_yield LoadingScene::WaitForRemoteConfig();
        ended = true;
    };
    CoroutineRunner::Instance()->StartCoroutine(routine());
    // Five frames are enough because the start is over and nothing is left to wait for.
    ASSERT_TRUE(StepUntil([&] { return ended; }, 5));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LoadingScene::REMOTE_CONFIG_FETCHED, -1), c.storedAfter);
}

// The first and last rows are both online: without an earlier note the result is 1, but a stored 0
// stays 0, so an existing note is not overwritten. The row names become part of the test names and
// must be unique.
INSTANTIATE_TEST_SUITE_P(Starts, RemoteConfigWaitTest,
                         ::testing::Values(RemoteConfigWaitCase{"FetchedThisSession", false, std::nullopt, 1},
                                           RemoteConfigWaitCase{"Offline", true, std::nullopt, 0},
                                           RemoteConfigWaitCase{"NotedBefore", false, 0, 0}),
                         [](const auto& info) { return info.param.name; });

// The id holds only letters and dots, which URL escaping leaves as they are, so the expected text
// shows it unchanged.
TEST(StoreUrlUtilsTest, TheStorePageCarriesTheEscapedApplicationId) {
    EXPECT_EQ(StoreUrlUtils::GetStoreRateUrl(),
              StoreUrlUtils::StorePageAddress() + "?id=com.quorvane.games.free.idle.velmora.ravodo");
}

TEST(CloudBuildMetadataInfoTest, AMissingManifestGivesNoTextAtAll) {
    // No fixture sets the resource root for this test, so it does that itself.
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    // A missing manifest gives an empty optional, which callers can tell from a manifest with
    // empty text.
    EXPECT_FALSE(CloudBuildMetadataInfo::GetMetadata().has_value());
}

}  // namespace
