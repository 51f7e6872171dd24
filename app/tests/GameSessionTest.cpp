/*
 * Runs the game headless and checks how a session is composed, reloaded, paused, and torn down.
 * Startup and disposal write step names to a shared journal, which the tests compare with two full
 * reference lists; clearing it at the right moment decides which steps a comparison sees. The
 * fixture launches the process, steps frames until loading has finished, and reaches the save and
 * the fade through the current session, so its helpers still work after a reload. The balance
 * tests at the end need no process: they feed a map lookup from a hand-filled settings source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/context/GameBalance.h"
#include "app/context/GameContextModel.h"
#include "app/map/MapManager.h"
#include "app/session/GameSession.h"
#include "app/session/ISessionAttachment.h"
#include "app/shell/UIManager.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/GameScenes.h"
#include "app/startup/LoadingScene.h"
#include "app/tests/MapSteps.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/SceneNames.h"
#include "common/shell/SceneTransitionsManager.h"
#include "common/time/IDateTimeProvider.h"
#include "economy/wallets/WalletsManager.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioJournal.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/remote_config/holders/RemoteWavesBalanceSettings.h"
#include "platform/notifications/NotificationTraySim.h"
#include "service/stage/StageManagerModel.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/ICloseable.h"
#include "ui/shell/ICloseableUIManager.h"
#include "world/restaurants/UpgradableEntityManagerModel.h"

namespace {

using Steps = std::vector<std::string>;

// The session's composition, from the start of Initialize to the loading scene's fade-out.
// The steps with `inserted` placed just before the first `marker`.
Steps SpliceBefore(Steps steps, const std::string& marker, const Steps& inserted) {
    // Works on its own copy of the steps. For A, B with marker B and x inserted, the result is A,
    // x, B; a marker that is not found puts the insertion at the end.
    steps.insert(std::find(steps.begin(), steps.end(), marker), inserted.begin(), inserted.end());
    return steps;
}

// Compared for exact equality, both after a first start and after each reload, so a step added to,
// dropped from or moved within the composition must be changed here too. Repeated names count:
// EarnedItemController stands three times because three are expected in a row. The map's own
// assembly steps come from the shared map list and go in just before the stage manager learns of
// the active map.
const Steps kBuildOrder = SpliceBefore(
    {"GameSession.Initialize", "GameBalance", "Persistence.Load",
     // models
     "GameSessionData", "CatalogModel", "Analytics", "WalletsManager", "InventoryModel", "Player",
     "AllGameData", "UIManager", "IAPManager", "ItemEarnedModel", "UIManager.CreateModels", "AudioModel",
     "PopupManagerModel", "PauseHandlerModel", "EnergyModel", "RewardManagerModel",
     "IAPLocalReceiptValidator", "IAPCloudReceiptValidator", "IAPFulfillmentFactory", "IAPModelFactory",
     "IAPManager.CreateModels", "StageManagerModel", "StageManagerModel.Initialize", "DailyResetProvider",
     "ShopModel", "UpgradableEntityManagerModel", "ToastModel", "CompanionModel",
     // scene objects
     "CameraManager", "CameraManager.Initialize", "TutorialView",
     // completion
     "UIManager.CreateViews", "UIManager.SetCamera", "IAPManager.CreateControllers",
     "AppTrackingTransparencyManager.InitializeView", "SagaMapManager",
     "SagaMapManager.LoadAndInitializeSagaMap", "RateUsModel", "RateUsModel.Initialize",
     "LocalNotificationPopupModel", "LocalNotificationPopupModel.Initialize", "LocalNotificationManager",
     "NotificationPermissionRequestModel", "CloudSaveManager", "CloudBackupManager",
     "PersistenceManagerModel", "ToastController", "TutorialModel", "TutorialController",
     // the game step, inside the completion
     "ChangeGameContext 0", "MapManager", "GameContextModel", "MapManager.LoadMap", "OnGameContextChange",
     "SessionTimeModel", "SessionTimeModel.Initialize",
     // the rest of the completion
     "OnGameSessionInitialized", "IAPManager.Initialize", "CloseGamePopupManager",
     "SingularManager.Initialize", "AdManager.UpdateLocalAnalyticsInstance", "TutorialController.Initialize",
     "TutorialView.Initialize", "TutorialModel.Initialize", "RewardedAdManagerModel",
     "RewardedAdManagerModel.Initialize", "SagaMapManager.CreateModel", "ShopModel.Initialize",
     "EnergyHardCurrencyModel", "UIManager.CreateControllers", "LanguageUIController", "SettingsUIController",
     "CompanionController", "RandomRewardController", "RandomRewardController.Initialize", "RateUsController",
     "RateUsController.Initialize", "LocalNotificationsPopupController",
     "LocalNotificationsPopupController.Initialize", "EarnedItemController", "EarnedItemController",
     "EarnedItemController", "ItemEarnedController",
     // frames later: the map has loaded, its models are assembled ("ComboManagerModel" …
     // "MapManager.Initialize" … "ApplianceCounterModel.SetupSlots", spliced in below)
     "StageManagerModel.UpdateActiveMap", "SagaMapManager.UpdateActiveMap",
     "RewardedAdManagerModel.UpdateActiveMap", "MusicModel.UpdateActiveMap", "OnGameContextInitialized",
     "NotificationPermissionRequestModel.AskForPermission", "LocalNotificationManager.ResetNotifiables",
     "LocalNotificationManager.RegisterNotifiable", "LocalNotificationManager.Initialize",
     // the loading scene lifts the fade
     "FadeToBlackSceneTransition.FadeOut"},
    "StageManagerModel.UpdateActiveMap", MapSteps::kAssemblyOrder);

// Also compared exactly. The map's own disposal steps are spliced in just before the context's
// entry, so the map's parts are expected to be gone when that entry is written, and after the
// stage manager's.
const Steps kTerminateOrder = SpliceBefore({"GameSession.Terminate",
                                            "UIManager.Dispose",
                                            "SettingsUIController.Dispose",
                                            "CompanionController.Dispose",
                                            "RandomRewardController.Dispose",
                                            "RateUsController.Dispose",
                                            "LocalNotificationsPopupController.Dispose",
                                            "CloudSaveManager.Dispose",
                                            "AudioModel.Dispose",
                                            "CameraManager.Dispose",
                                            "CloudBackupManager.Dispose",
                                            "IAPManager.Dispose",
                                            "LocalNotificationManager.Dispose",
                                            "CloseGamePopupManager.Dispose",
                                            "UpgradableEntityManagerModel.Dispose",
                                            "SagaMapManager.Dispose",
                                            "StageManagerModel.Dispose",
                                            "GameContextModel.Dispose",
                                            "ToastController.Dispose",
                                            "TutorialModel.Dispose",
                                            "TutorialController.Dispose",
                                            "CompanionModel.Dispose",
                                            "RewardedAdManagerModel.Dispose",
                                            "ShopModel.Dispose",
                                            "RateUsModel.Dispose",
                                            "LocalNotificationPopupModel.Dispose"},
                                           "GameContextModel.Dispose", MapSteps::kDisposeOrder);

// Copies the first list, so the shared reference lists stay unchanged.
Steps Concat(const Steps& a, const Steps& b) {
    Steps all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

class GameSessionTest : public AppProcessTest {
protected:
    // The condition never holds, so the full number of frames is stepped.
    static void StepFrames(int frames) {
        StepUntil([] { return false; }, frames);
    }
    void Launch() {
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
    }
    // Runs a reload and waits for the new session's loading scene to finish.
    static bool ReloadAndWait(const std::function<void()>& reload) {
        int reloads = 0;
        // Listening starts before the reload is requested, so the event cannot be missed even if
        // it is raised during the call.
        auto token = ApplicationSession::OnReload().Add([&] { ++reloads; });
        reload();
        // Waiting for the event comes before waiting for the loaded state, which the old session
        // could still satisfy right after the request.
        const bool reloaded = StepUntil([&] { return reloads == 1; }, 200);
        // Removed on a timeout as well, because the listener refers to a counter that ends with
        // this function.
        ApplicationSession::OnReload().Remove(token);
        return reloaded && StepUntil(Loaded, 2000);
    }
    // The journal from the first occurrence of `from` on.
    static Steps JournalFrom(const std::string& from) {
        // Drops what the process noted before the given step. If the step never occurred, the
        // result is empty and the comparison fails.
        const auto& steps = StartupJournal::Steps();
        auto begin = std::find(steps.begin(), steps.end(), from);
        return Steps(begin, steps.end());
    }
    // Matches part of a message, so prefixes or details around the text do not matter.
    bool Logged(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
    // Looked up through the running application on each call and not kept, since a reload can put
    // another save in place.
    static GameSaveData& Save() { return *ApplicationSession::Persistence()->GameSaveFile()->Model(); }
    // Follows the current session, so the result must be fetched again after a reload or a
    // termination.
    static FadeToBlackSceneTransition& Fade() {
        return GameSession::Current()->UIManager()->SceneTransitions()->FadeToBlackSceneTransition();
    }
};

TEST_F(GameSessionTest, AHeadlessStartBuildsTheSessionInItsOrderAndActivatesTheSavedMap) {
    Launch();
    // The journal also holds steps from before the session, so the comparison starts at the
    // session's own first step.
    EXPECT_EQ(JournalFrom("GameSession.Initialize"), kBuildOrder);
    GameSession* session = GameSession::Current();
    ASSERT_NE(session->ActiveContext(), nullptr);
    EXPECT_EQ(session->ActiveContext()->Id(), MapId::Restaurant1);
    EXPECT_TRUE(session->ActiveContext()->Initialized());
    EXPECT_EQ(session->ActiveMapId(), MapId::Restaurant1);
    EXPECT_EQ(session->AllGameData()->count(MapId::Restaurant1), 1u);
    EXPECT_NE(Engine::SceneManager::GetSceneByName(MapManager::DEFAULT_MAP), nullptr);
    // A returning player starts on the saga map, whose scene is then the active one.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(),
              Engine::SceneManager::GetSceneByName(SceneNames::SagaMap));
}

TEST_F(GameSessionTest, TheSessionIsInitializedAfterTheContextChangeAndBeforeTheContextInitializes) {
    std::vector<std::string> seen;
    // The event is raised while the game starts, so the listener has to be in place before Launch.
    auto token = GameSession::OnGameSessionInitialized().Add([&] {
        GameSession* session = GameSession::Current();
        seen.push_back(session->ActiveContext() == nullptr       ? "no context"
                       : session->ActiveContext()->Initialized() ? "context initialized"
                                                                 : "context loading");
    });
    Launch();
    GameSession::OnGameSessionInitialized().Remove(token);
    // One entry proves two things: the event fired once, and it did so when the context existed
    // but had not finished loading.
    EXPECT_EQ(seen, (std::vector<std::string>{"context loading"}));
}

TEST_F(GameSessionTest, TerminateDisposesInItsOrderAndDestroysTheSessionObject) {
    Launch();
    GameSession* session = GameSession::Current();
    // Clears the build steps, so only the disposal is compared.
    StartupJournal::Clear();
    session->Terminate();
    // The second call must do nothing: were anything disposed twice, the journal would be longer
    // than the reference list.
    session->Terminate();
    EXPECT_EQ(StartupJournal::Steps(), kTerminateOrder);
    EXPECT_EQ(session->ActiveContext(), nullptr);
    // The scene objects are looked for only after one more frame, which gives a deferred
    // destruction time to happen.
    StepFrames(1);
    EXPECT_EQ(Engine::GameObject::Find("GameSession"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("GameContext"), nullptr);
    // Calls the session once more after its scene object is gone, with no routine to stop; the
    // call must simply return.
    session->StopCoroutine(nullptr);
}

// Notes what its session tells it, and whether the stage manager was still there at the end.
class RecordingAttachment final : public ISessionAttachment {
public:
    // The vector belongs to the test and is held by reference, so it has to outlive the
    // attachment.
    explicit RecordingAttachment(std::vector<std::string>& seen) : seen(seen) { seen.push_back("made"); }
    void Initialize(ICoroutineRunner&) override { seen.push_back("initialized"); }
    // Compares addresses: the map handed over must be the very one that the active context holds,
    // not just one for the same id.
    void UpdateActiveMap(IMapManager& mapManager) override {
        IGameContextModel* context = GameSession::Current()->ActiveContext();
        seen.push_back(context != nullptr && context->MapManager() == &mapManager ? "the active map"
                                                                                  : "another map");
    }
    void Dispose() override {
        const Steps& steps = StartupJournal::Steps();
        // The journal serves as the clock: as long as the stage manager's disposal is not in it,
        // the stage manager has not been disposed.
        seen.push_back(std::find(steps.begin(), steps.end(), "StageManagerModel.Dispose") == steps.end()
                           ? "disposed before the stage manager"
                           : "disposed after the stage manager");
    }

private:
    std::vector<std::string>& seen;
};

TEST_F(GameSessionTest, AnAttachmentIsMadeWithTheSessionsPartsToldItsMapAndDisposedBeforeTheStageManager) {
    std::vector<std::string> seen;
    IStageManagerModel* stageManager = nullptr;
    ISagaMapManager* sagaMap = nullptr;
    UIManager* uiManager = nullptr;
    // Set before Launch, because the session makes its attachment while it is being built. The
    // addresses of the parts are kept so they can be compared with the session's own afterwards.
    GameSession::SetAttachmentFactory([&](const ISessionAttachment::Parts& parts) {
        stageManager = &parts.stageManager;
        sagaMap = &parts.sagaMap;
        uiManager = parts.uiManager;
        return std::make_unique<RecordingAttachment>(seen);
    });
    Launch();
    GameSession* session = GameSession::Current();
    EXPECT_EQ(stageManager, session->StageManager());
    EXPECT_EQ(sagaMap, session->SagaManager());
    EXPECT_EQ(uiManager, session->UIManager());
    StartupJournal::Clear();
    session->Terminate();
    // The exact list also shows that each call came once and in this order.
    EXPECT_EQ(seen, (Steps{"made", "initialized", "the active map", "disposed before the stage manager"}));
}

TEST_F(GameSessionTest, TheScreenToolkitReachesTheSessionsClickSoundAndRoutineHostUntilItEnds) {
    Launch();
    GameSession* session = GameSession::Current();
    IUISessionServices* services = UISessionServices::Current();
    ASSERT_NE(services, nullptr);
    // The runner is cast to the interface first, so both sides of the comparison have the same
    // pointer type.
    EXPECT_EQ(services->RoutineHost(), static_cast<ICoroutineRunner*>(session->CoroutineRunner()));
    ASSERT_NE(services->ButtonClickSound(), nullptr);
    // Drops clips played during the start, so the single clip counted below is this click.
    Engine::AudioJournal::Clear();
    EXPECT_TRUE(services->ButtonClickSound()->PlayButtonClick());
    EXPECT_EQ(Engine::AudioJournal::PlayedClips().size(), 1u);

    session->Terminate();
    EXPECT_EQ(UISessionServices::Current(), nullptr);
}

TEST_F(GameSessionTest, TheBackKeyInTheGameOpensTheCloseGamePromptAndClosesItAgainReportingEachOpening) {
    Launch();
    // Press and release each get a frame of their own, so the second call is a new press and not a
    // key still held down.
    auto pressBack = [] {
        Engine::Input::KeyDown(Engine::KeyCode::Escape);
        StepFrames(1);
        Engine::Input::KeyUp(Engine::KeyCode::Escape);
        StepFrames(1);
    };
    ICloseableUIManager* stack = GameSession::Current()->UIManager()->CloseableManager();
    ASSERT_NE(stack, nullptr);
    pressBack();
    ASSERT_NE(stack->CurrentOpen(), nullptr);
    EXPECT_EQ(stack->CurrentOpen()->UIId(), "close_game");
    pressBack();
    EXPECT_EQ(stack->OpenCloseableCount(), 0);
    // Going back twice only opens and closes the prompt; neither press may ask the application to
    // quit.
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    std::vector<std::pair<std::string, std::string>> sent;
    // Other events are captured as well; the prefix keeps the screen openings, in the order they
    // were sent.
    for (const auto& event : ApplicationSession::AnalyticsSinks().Firebase->Captured())
        if (event.Name.starts_with("screen_"))
            sent.emplace_back(event.Name, Platform::Analytics::ToText(event.Params.at("source")));
    // The saga map opened the first stage's popup at the start, and the player closed it.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, "screen_StageManagerUIView");
    EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"screen_close_game", ""}));
}

TEST_F(GameSessionTest, TheSavedMapGetsAContextRecordWhileWalletsAndWavesStayThoseOfTheFirstMap) {
    Launch();
    // The live save is edited and then reloaded, so the new session is composed for another map.
    // Erasing that map's record first means the single record counted below must have been made by
    // the reload.
    Save().GameSessionData->ActiveMapId = MapId::Restaurant3;
    Save().GameContextsData.erase(MapId::Restaurant3);
    ASSERT_TRUE(ReloadAndWait([] { ApplicationSession::Reload(); }));

    GameSession* session = GameSession::Current();
    ASSERT_NE(session->ActiveContext(), nullptr);
    EXPECT_EQ(session->ActiveContext()->Id(), MapId::Restaurant3);
    EXPECT_EQ(session->AllGameData()->count(MapId::Restaurant3), 1u);
    // A reference cast throws if the type is wrong, while the pointer casts below give null and
    // are checked before use.
    auto& wallets = dynamic_cast<WalletsManager&>(session->Player()->WalletsManager());
    EXPECT_EQ(wallets.ActiveId(), MapId::Restaurant1);
    ISoftCurrencyWalletModel& firstMapWallet = wallets.GetSoftCurrencyWallet(MapId::Restaurant1);
    auto* stages = dynamic_cast<::StageManagerModel*>(session->StageManager());
    auto* upgradables = dynamic_cast<::UpgradableEntityManagerModel*>(session->UpgradableEntityManager());
    ASSERT_TRUE(stages && upgradables);
    // These checks compare addresses, so both managers must share the first map's wallet itself;
    // an equal balance in another wallet would not pass.
    EXPECT_EQ(&stages->SoftCurrencyWallet(), &firstMapWallet);
    EXPECT_EQ(&upgradables->SoftCurrencyWallet(), &firstMapWallet);
    EXPECT_EQ(&wallets.GetActiveSoftCurrencyWallet(), &firstMapWallet);
    auto* map = dynamic_cast<MapManager*>(session->ActiveContext()->MapManager());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MapSettingsRef()->Id(), MapId::Restaurant3);
    // The map's settings are those of Restaurant3, yet its waves must be the very object at the
    // front of the remote list, which is the first map's entry.
    EXPECT_EQ(map->WaveSettings().get(), &RemoteWavesBalanceSettings::Instance().Maps()->front());
    EXPECT_EQ(stages->ActiveMap(), map->Model());
}

// The first context of a process and of each reload leaves the fade to the loading scene; a context
// made while no loading scene is up fades out by itself.
TEST_F(GameSessionTest, OnlyAContextMadeOutsideTheLoadingSceneFadesOutByItself) {
    Launch();
    EXPECT_FALSE(Fade().Showing()) << "the loading scene lifts the black";
    GameSession* session = GameSession::Current();
    // Puts the black up by hand, so that the context change has something to lift.
    Fade().SetBlackScreen(true);
    session->ChangeGameContext(MapId::Restaurant2);
    ASSERT_TRUE(StepUntil([&] { return session->ActiveContext()->Initialized(); }, 100));
    EXPECT_EQ(session->ActiveContext()->Id(), MapId::Restaurant2);
    // Showing is already false here although the image is still black below: it tells what was
    // last asked for, not what is drawn.
    EXPECT_FALSE(Fade().Showing());
    // The black stays for the half-second delay, then the fade-out clip lifts it.
    StepFrames(24);
    ASSERT_NE(Fade().GetImage(), nullptr);
    EXPECT_TRUE(Fade().GetImage()->Enabled());
    EXPECT_FLOAT_EQ(Fade().GetImage()->GetColor().a, 1.0f);
    // Another 60 frames bring the total to 84, or 1.4 s, which leaves 0.9 s after the delay for
    // the clip to end and switch the image off.
    StepFrames(60);
    EXPECT_FALSE(Fade().GetImage()->Enabled());
}

TEST_F(GameSessionTest, APauseSchedulesTheRemindersAndNotesTheExitTimeWhileAResumeDoesNeither) {
    Launch();
    GameSession* session = GameSession::Current();
    ASSERT_NE(session->LocalNotificationManager(), nullptr);
    GameContextData* data = Save().GetGameContextModel(MapId::Restaurant1);
    ASSERT_NE(data, nullptr);
    // Past the first stages' infinite energy, and short of a full bar.
    IEnergyModel& energy = *session->EnergyModel();
    energy.CheckForInfiniteEnergy(1000);
    // With energy missing, there is a time to full energy for the reminder to be set to.
    ASSERT_TRUE(energy.Consume(3));
    auto& tray = Platform::Notifications::NotificationTraySim::Device();

    // The moment of the pause is not known exactly, so it is bracketed by clock readings on both
    // sides. If these are 10:00:00 and 10:00:01 and the bar needs 30 minutes, the reminder must
    // fall between 10:30:00 and 10:30:01. The exit time must lie between the readings themselves.
    const auto before = DateTimeProvider::Instance().UtcNow();
    Engine::Application::SetPaused(true);
    const auto after = DateTimeProvider::Instance().UtcNow();
    const auto scheduled = tray.Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Channel, "Reminders");
    ASSERT_TRUE(scheduled[0].Record.FireTime.has_value());
    EXPECT_GE(*scheduled[0].Record.FireTime, before + energy.GetTimeToFullEnergy());
    EXPECT_LE(*scheduled[0].Record.FireTime, after + energy.GetTimeToFullEnergy());
    const auto exitTime = data->LastSessionExitTime();
    EXPECT_GE(exitTime, before);
    EXPECT_LE(exitTime, after);

    Engine::Application::SetPaused(false);
    // The whole list is compared, so the resume may neither add, remove nor move a reminder.
    EXPECT_EQ(tray.Scheduled(), scheduled);
    EXPECT_EQ(data->LastSessionExitTime(), exitTime);
}

// The composition stops at a map the balance lacks: the cause is logged, the loading scene reports
// what it still waits for instead of waiting in silence, and the game still quits cleanly.
TEST_F(GameSessionTest, AFailedCompositionIsLoggedReportedByTheLoadingSceneAndStillQuitsCleanly) {
    Launch();
    Save().GameSessionData->ActiveMapId = MapId::Map2;
    int reloads = 0;
    ApplicationSession::OnReload().Add([&] { ++reloads; });
    ApplicationSession::Reload();
    // The usual reload helper is of no use here: it goes on to wait for a loaded game, which this
    // session never reaches.
    ASSERT_TRUE(StepUntil([&] { return reloads == 1; }, 200));
    ASSERT_TRUE(StepUntil([] { return GameSession::Current() != nullptr; }, 100));
    StepFrames(60);
    EXPECT_TRUE(Logged("[GameSession] Initialization stopped while completing the initialization"));
    EXPECT_TRUE(Logged("KeyNotFoundException"));
    EXPECT_EQ(GameSession::Current()->ActiveContext(), nullptr);
    // One second in, the failure is logged but the loading scene has not yet complained; this
    // keeps the timeout from firing early.
    EXPECT_FALSE(Logged("[LoadingScene] Still waiting"));

    // Turns the timeout into frames and adds ten to pass it for certain: 30 s give 30 times 60
    // plus 10, so 1810 frames.
    StepFrames(static_cast<int>(LoadingScene::WAIT_TIMEOUT * 60) + 10);
    // The timeout only reports; the loading scene stays up.
    EXPECT_TRUE(LoadingScene::IsLoading());
    EXPECT_TRUE(
        Logged("[LoadingScene] Still waiting after 30 s of real time for the game session's first map "
               "context"));

    int flushes = 0;
    // Counts flushes from here on, so exactly one must come from quitting, even though the session
    // never got a map.
    ApplicationSession::Persistence()->OnFlush().Add([&](bool) { ++flushes; });
    // The composition's own exception is in the log by now and would fail the last check, so the
    // log is cleared before quitting.
    logs.clear();
    Engine::Application::Quit();
    Engine::Runtime::Shutdown();
    // Work handed to the task runner may still be going after the shutdown; waiting for it lets
    // its log messages arrive before they are checked.
    Quorvane::Threading::TaskRunner::Instance().WaitIdle();
    EXPECT_TRUE(GameSession::Current()->Terminated());
    EXPECT_EQ(flushes, 1);
    EXPECT_FALSE(Logged("Exception"));
}

TEST_F(GameSessionTest, ASessionWithoutItsServicesLogsWhatIsMissingAndTerminatesWithoutAUIManager) {
    // Built directly on the stack with empty dependencies, without starting the process.
    GameSession session{GameSessionDependencies{}};
    auto initialize = session.Initialize();
    // The task ends normally rather than as failed: the cause reaches the log and is not thrown at
    // the caller.
    EXPECT_TRUE(initialize.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged("[GameSession] Initialization stopped while loading the balance and the save"));
    EXPECT_TRUE(Logged("cannot be built without the persistence, the analytics manager"));
    EXPECT_EQ(session.UIManager(), nullptr);
    // Termination has to cope with parts that were never made, as the null UI manager above shows.
    session.Terminate();
    EXPECT_TRUE(session.Terminated());
}

struct ReloadKind {
    const char* name;
    std::function<void()> reload;
    // GoogleTest finds this by name and prints the kind's name for a parameter instead of its raw
    // bytes.
    friend void PrintTo(const ReloadKind& kind, std::ostream* os) { *os << kind.name; }
};

// Each reload tears the session down and builds it again the same way, and leaves no more scene
// objects behind than the first reload of its kind did. (A reload with a new save starts a new player,
// whose first stage and its tutorial stand on the map instead of the saga map: the first start, on a
// player past the tutorials, has other objects.)
class GameSessionReloadTest : public GameSessionTest, public ::testing::WithParamInterface<ReloadKind> {};

TEST_P(GameSessionReloadTest, TwentyReloadsInARowRebuildTheSessionTheSameWayWithoutGrowth) {
    Launch();
    std::size_t objects = 0;
    for (int i = 0; i < 20; ++i) {
        // Cleared before each round, so the journal holds exactly one teardown followed by one
        // build, and the comparison proves that nothing of the two overlaps.
        StartupJournal::Clear();
        ASSERT_TRUE(ReloadAndWait(GetParam().reload)) << "reload " << i;
        ASSERT_EQ(StartupJournal::Steps(), Concat(kTerminateOrder, kBuildOrder)) << "reload " << i;
        // The first round sets the count that the other nineteen must match exactly, so even one
        // object left behind per reload fails in the second round.
        if (i == 0)
            objects = Engine::World::Get().ObjectCount();
        ASSERT_EQ(Engine::World::Get().ObjectCount(), objects) << "reload " << i;
        ASSERT_EQ(GameSession::Current()->ActiveContext()->Id(), MapId::Restaurant1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReloadKinds, GameSessionReloadTest,
    ::testing::Values(ReloadKind{"Reload", [] { ApplicationSession::Reload(); }},
                      ReloadKind{"ReloadWithNoSave", [] { ApplicationSession::ReloadWithNewSave(nullptr); }},
                      ReloadKind{
                          "ReloadWithNewSave",
                          [] {
                              // Hands over a default-made save file, where the kind before it
                              // passes null; the same step order is expected from both.
                              ApplicationSession::ReloadWithNewSave(
                                  std::make_shared<Quorvane::Persistence::GameSaveFile<GameSaveData>>());
                          }}),
    [](const ::testing::TestParamInfo<ReloadKind>& info) { return std::string(info.param.name); });

// A settings source filled by hand. Setting the maps does not raise the update event, so a test
// decides for itself when the balance hears of a change.
class StaticBalanceSettings final : public IGameBalanceSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<MapSettings>> Maps() const override { return maps; }
    SettingsRef<::GeneralBalanceSettings> GeneralBalanceSettings() const override { return general; }
    void SetMaps(std::vector<MapSettings> value) {
        // Puts a new list in place instead of editing the old one, so a reference handed out
        // earlier keeps its contents.
        maps = std::make_shared<const std::vector<MapSettings>>(std::move(value));
    }

    Engine::Event<> update;
    // Starts as an empty list rather than null, so it can be read before any maps are set.
    std::shared_ptr<const std::vector<MapSettings>> maps = std::make_shared<const std::vector<MapSettings>>();
    // The first value is the queue size that the lookup test reads back as 4.
    std::shared_ptr<const ::GeneralBalanceSettings> general =
        std::make_shared<const ::GeneralBalanceSettings>(::GeneralBalanceSettings{4, 2.5f});
};

// Only the id and the visual matter to these tests; the other parts stay empty.
MapSettings Map(MapId id, MapVisualId visual = MapVisualId::RestaurantCamp) {
    return MapSettings(id, visual, {}, {}, {}, {});
}

TEST(GameBalanceTest, MapsAreLookedUpByIdAndALaterEntryOfAnIdReplacesAnEarlierOne) {
    StaticBalanceSettings settings;
    // Three entries with two distinct ids leave two maps, and Restaurant1 ends up with the ice
    // look of its later entry.
    settings.SetMaps({Map(MapId::Restaurant1), Map(MapId::Restaurant2),
                      Map(MapId::Restaurant1, MapVisualId::RestaurantIce)});
    GameBalance balance(settings);
    balance.Initialize();
    EXPECT_EQ(balance.Maps().size(), 2u);
    EXPECT_EQ(balance.GetMap(MapId::Restaurant1)->VisualId(), MapVisualId::RestaurantIce);
    EXPECT_EQ(balance.GeneralSettings()->MaxQueueSize(), 4);
    SettingsRef<MapSettings> found;
    // A failed try returns false and leaves the reference null, while GetMap throws for the same
    // id.
    EXPECT_FALSE(balance.TryGetMap(MapId::Restaurant3, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_THROW(balance.GetMap(MapId::Restaurant3), Quorvane::KeyNotFoundException);
}

TEST(GameBalanceTest, TheNextMapIsInvalidForInvalidAndPastTheLastConfiguredMap) {
    StaticBalanceSettings settings;
    settings.SetMaps({Map(MapId::Restaurant1), Map(MapId::Restaurant2)});
    GameBalance balance(settings);
    balance.Initialize();
    EXPECT_EQ(balance.GetNextMap(MapId::Restaurant1), MapId::Restaurant2);
    // Restaurant2 is the last of the two configured maps, so nothing follows it.
    EXPECT_EQ(balance.GetNextMap(MapId::Restaurant2), MapId::Invalid);
    EXPECT_EQ(balance.GetNextMap(MapId::Invalid), MapId::Invalid);
}

TEST(GameBalanceTest, AnUpdateRefillsOnlyOnceInitializedButIsAlwaysReported) {
    StaticBalanceSettings settings;
    settings.SetMaps({Map(MapId::Restaurant1)});
    int updates = 0;
    {
        // The inner scope ends the balance before the settings, so the last check can see whether
        // it took its listener off.
        GameBalance balance(settings);
        balance.OnBalanceUpdated().Add([&] { ++updates; });
        // Before Initialize the update is passed on to listeners, but the maps stay empty although
        // the source already has one.
        settings.update.Invoke();
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(balance.Maps().empty());

        balance.Initialize();
        // The source changes first and the event follows, as the balance reads the new list only
        // on the update.
        settings.SetMaps({Map(MapId::Restaurant1, MapVisualId::RestaurantCity), Map(MapId::Restaurant2)});
        settings.update.Invoke();
        EXPECT_EQ(updates, 2);
        EXPECT_EQ(balance.Maps().size(), 2u);
        EXPECT_EQ(balance.GetMap(MapId::Restaurant1)->VisualId(), MapVisualId::RestaurantCity);

        settings.SetMaps({Map(MapId::Restaurant2)});
        settings.update.Invoke();
        // The new list has only Restaurant2, so the Restaurant1 entry from the previous fill must
        // still be there to make two.
        EXPECT_EQ(balance.Maps().size(), 2u) << "entries are never removed";
    }
    // The settings outlive the balance, so a listener left behind would be called on a destroyed
    // object at the next update.
    EXPECT_FALSE(settings.update.HasListeners());
}

}  // namespace
