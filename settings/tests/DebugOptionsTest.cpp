/*
 * Calls the debug options by name in a started game and checks the models, the save, the files and
 * the log lines they should change. The two long tests hand a table of rows to one player, which
 * arranges, acts, waits and checks row by row in the same game, so a later row sees what earlier
 * rows left behind. Options that reload bring up a new session, so the reload table looks its
 * models up again through lambdas, while the table without reloads keeps references. Two plain
 * tests at the end of their groups need no running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/context/Player.h"
#include "app/map/MapManager.h"
#include "common/stage/IStageManagerModel.h"
#include "common/stage/IStageModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/ICurrencyWalletEvents.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/app/Application.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/IBundleOfferModel.h"
#include "monetization/shop/deals/IDailyDealsModel.h"
#include "online/cloud/CloudSaveManager.h"
#include "online/cloud/ICloudSaveModel.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/remote_config/RemoteSettings.h"
#include "service/map/IMapModel.h"
#include "service/waiter/IWaiterModel.h"
#include "settings/debug/DebugClipboard.h"
#include "settings/debug/DebugConsole.h"
#include "settings/debug/DebugOptionsRegistry.h"
#include "settings/debug/FrameRateCounter.h"
#include "settings/debug/QuorvaneDebugOptions.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/saga_map/ISagaMapModel.h"

namespace {

/// The options as the console calls them, by name, in a running game.
class DebugOptionsTest : public AppProcessTest {
protected:
    void SetUp() override {
        AppProcessTest::SetUp();
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        // The condition never holds, so this wait simply runs its 30 frames and lets the loaded
        // game settle before a test touches it.
        StepUntil([] { return false; }, 30);
    }
    static DebugOptionsRegistry& Options() { return DebugOptionsRegistry::Instance(); }
    // Finds the text anywhere in the log collected so far, so a line from an earlier press
    // satisfies it too. A check that needs fresh lines has to note the log's size before it acts,
    // as the PrintProgress row does.
    bool Logged(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    /// What the game logged last, for a failure's message.
    std::string LastLogLines(std::size_t count) const {
        std::string text = "the game's last log lines:";
        // The sizes are unsigned, so the subtraction is made only when it cannot wrap: 50 lines
        // with a count of 20 start at 30, and 12 lines start at 0.
        for (std::size_t i = logs.size() > count ? logs.size() - count : 0; i < logs.size(); ++i)
            text += "\n  " + logs[i];
        return text;
    }
    // Follows the chain to the save at each call. A reference kept from before a reload need not
    // belong to the save the new session uses, so call this again after one.
    static GameSaveData& Save() { return *ApplicationSession::Persistence()->GameSaveFile()->Model(); }
    static std::vector<TutorialStepData>& TutorialSteps() { return Save().GameSessionData->Tutorial->Steps; }
    // Null while the active context has no map model, so a test asserts on it before its rows
    // dereference the result.
    static IWaiterModel* Waiter() {
        IMapModel* map = GameSession::Current()->ActiveContext()->MapManager()->Model();
        return map != nullptr ? &map->Waiter() : nullptr;
    }
    std::filesystem::path CloudCacheFile() const {
        return dataDir / "GameSaves" / "Cloud" / "CloudSave.json";
    }

    /// One option: what the row sets up, the press or the new value, when its effect is complete and what
    /// it must have changed.
    struct Row {
        // Serves as the trace label in failure messages; the option that is really called is the
        // one named in act.
        const char* option;
        // May be null when the option needs no preparation. The other three functions are called
        // without a check and must be set.
        std::function<void()> arrange;
        std::function<void()> act;
        std::function<bool()> done;
        std::function<void()> check;
    };
    // Runs the rows in order in one game. A row that never gets done ends the whole table, since
    // the rows after it may build on its effect.
    void Play(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.option);
            if (row.arrange)
                row.arrange();
            // Taken after arrange and before act, so a reload that act causes at once is already
            // counted as new by Reloaded.
            reloadsAtAct = reloads;
            row.act();
            // The cloud options wait on the store's own threads, in real time, which a loaded machine
            // stretches past any count of frames: each option has ten seconds at least.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // The deadline starts before this first wait and covers both: if the 2000 frames pass
            // in 3 seconds, the second wait has up to 7 more, with its frame count in effect
            // unlimited.
            if (!StepUntil(row.done, 2000))
                StepUntil([&] { return row.done() || std::chrono::steady_clock::now() > deadline; },
                          std::numeric_limits<int>::max());
            ASSERT_TRUE(row.done()) << LastLogLines(20);
            // Ten more frames let a late or repeated effect show up, such as a second fetch where
            // the check expects exactly one.
            StepUntil([] { return false; }, 10);
            row.check();
        }
    }
    // Builds the action without running it, so a table can be written before any option is
    // pressed. The lambda keeps the pointer, not the text, so the name must outlive it, as a
    // string literal does.
    static std::function<void()> Press(const char* option) {
        return [option] { Options().Press(option); };
    }
    static std::function<void()> Set(const char* option, double value) {
        return [option, value] { Options().Set(option, value); };
    }
    /// Done once the reload the option asked for has brought a new session up.
    std::function<bool()> Reloaded() {
        // Loaded alone could still be true of the old session just after the press, so the count
        // must also have risen. The count moves only if the test has subscribed to OnReload and
        // increments the fixture's reloads.
        return [this] { return reloads > reloadsAtAct && Loaded(); };
    }
    // For options whose effect is complete when act returns.
    static bool Now() { return true; }
    int reloads = 0;
    int reloadsAtAct = 0;
};

TEST_F(DebugOptionsTest, TheConsoleExistsInThisBuildAndListsTheOptionsByCategory) {
    ASSERT_TRUE(DebugConsole::Available());
    ASSERT_NE(Options().Find("Energy"), nullptr);
    EXPECT_EQ(Options().Find("Energy")->category, "Currency");
    std::vector<std::string> currency;
    for (const auto& [category, options] : Options().ByCategory())
        if (category == "Currency")
            for (const DebugOption* option : options)
                currency.push_back(option->name);
    // The comparison covers the order as well as the names, so registering these options in
    // another order fails here.
    EXPECT_EQ(currency, (std::vector<std::string>{"HardCurrency", "SoftCurrency", "Energy"}));
    // Energy holds a value and has no press action; pressing it must fail with the same exception
    // type as reading an unknown name.
    EXPECT_THROW(Options().Press("Energy"), Engine::ArgumentException);
    EXPECT_THROW(Options().Get("NoSuchOption"), Engine::ArgumentException);
}

TEST_F(DebugOptionsTest, EnergyAndGemsMoveByTheDifferenceAndTheFrameRateRefusesLowValues) {
    IEnergyModel& energy = *GameSession::Current()->EnergyModel();
    struct Case {
        int from, to;
    };
    // One case goes up by 70 and one goes down by 20, so both adding and consuming are covered.
    for (const Case& c : {Case{30, 100}, Case{30, 10}}) {
        // Consuming the surplus brings energy to the start value: the first case ends at 100, so
        // the second consumes 70 to get back to 30.
        energy.Consume(energy.CurrentEnergy() - c.from);
        ASSERT_EQ(Options().Get("Energy"), c.from);
        Options().Set("Energy", c.to);
        EXPECT_EQ(energy.CurrentEnergy(), c.to) << c.from << " -> " << c.to;
    }

    auto& gems = GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet();
    Options().Set("HardCurrency", 50);
    ASSERT_EQ(gems.Current(), 50);
    // Read, like the subscription below, after the wallet was set to 50, so that only the step
    // from 50 to 80 counts: 30 earned, in one event.
    const int earnedBefore = gems.TotalEarned();
    std::vector<std::pair<int, CurrencyEarnSource>> earned;
    // The earn event belongs to a separate interface, so the wallet is cast to it and the result
    // checked before use.
    auto* events = dynamic_cast<ICurrencyWalletEvents<int>*>(&gems);
    ASSERT_NE(events, nullptr);
    events->OnEarn().Add([&](const CurrencyEarnedDelta<int>& e) { earned.emplace_back(e.delta, e.source); });
    Options().Set("HardCurrency", 80);
    EXPECT_EQ(gems.Current(), 80);
    EXPECT_EQ(gems.TotalEarned(), earnedBefore + 30);
    EXPECT_EQ(earned, (std::vector<std::pair<int, CurrencyEarnSource>>{{30, CurrencyEarnSource::Hack}}));
    Options().Set("HardCurrency", 0);
    EXPECT_EQ(gems.Current(), 0);

    Options().Set("TargetFps", 30);
    // The 5 must be refused and leave 30 in place, while -1 below is accepted although it is lower
    // still.
    Options().Set("TargetFps", 5);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    Options().Set("TargetFps", -1);
    EXPECT_EQ(Engine::Application::targetFrameRate(), -1);
}

TEST_F(DebugOptionsTest, ASavedStateLoadsBackAndAMissingOneChangesNothing) {
    // The state is saved with 77 and the wallet then moved to 5, so the two can be told apart: 5
    // means nothing was loaded, 77 means the saved state is back.
    Options().Set("HardCurrency", 77);
    Options().Press("SaveState01");
    ASSERT_TRUE(StepUntil([&] { return Logged("SaveState01 saved successfully"); }, 120));
    EXPECT_TRUE(Quorvane::Persistence::PersistenceFileManager::Exists("SaveState01.json"));
    Options().Set("HardCurrency", 5);

    // This test saves only the first state, so the second has no file. The 30 frames give a
    // wrongly started load time to show itself before the wallet is checked.
    Options().Press("LoadState02");
    StepUntil([] { return false; }, 30);
    EXPECT_TRUE(Logged("SaveState02 was not found"));
    EXPECT_FALSE(Logged("Loaded SaveState SaveState02"));
    EXPECT_EQ(GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet().Current(), 5);

    // A local counter that hides the fixture's field. It is subscribed after the failed load, so
    // the one reload it expects belongs to LoadState01 alone.
    int reloads = 0;
    ApplicationSession::OnReload().Add([&] { ++reloads; });
    Options().Press("LoadState01");
    ASSERT_TRUE(StepUntil([&] { return Logged("Loaded SaveState SaveState01"); }, 300));
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(reloads, 1);
    // The wallet is fetched through GameSession::Current again, because the reload has replaced
    // the session.
    EXPECT_EQ(GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet().Current(), 77);
}

TEST_F(DebugOptionsTest, TheGameplaySwitchesFlipTheirFlagWithAReloadEachTime) {
    int reloads = 0;
    ApplicationSession::OnReload().Add([&] { ++reloads; });
    // Each switch is paired with the value it must have in a freshly started game.
    const std::pair<const char*, bool> switches[] = {{"ToggleQueue", false},
                                                     {"ToggleTrashUtilityMode", true}};
    for (const auto& [name, initial] : switches) {
        SCOPED_TRACE(name);
        reloads = 0;
        const bool start = Options().Get(name) != 0;
        EXPECT_EQ(start, initial);
        for (int press = 0; press < 2; ++press) {
            // Whatever value is chosen, the flag flips.
            Options().Set(name, 1);
            ASSERT_TRUE(StepUntil(Loaded, 2000));
            StepUntil([] { return false; }, 30);
        }
        // Two presses give two reloads and bring the flag back to where it began: false, true,
        // false for ToggleQueue.
        EXPECT_EQ(reloads, 2);
        EXPECT_EQ(Options().Get(name) != 0, start);
    }
}

TEST_F(DebugOptionsTest, TheSaveGoesToTheClipboardFileHeadlessAndTheLocalSettingsSwitchFlipsItsPreference) {
    Options().Press("SaveToClipboard");
    std::ifstream in(dataDir / DebugClipboard::FILE_NAME);
    std::stringstream text;
    text << in.rdbuf();
    // The expected text is written from the live save right after the press, with no frame stepped
    // in between, so the save has no frame in which to change.
    EXPECT_EQ(text.str(), Quorvane::Persistence::JsonTextWriter::Write(
                              *ApplicationSession::Persistence()->GameSaveFile()));
    // Keeps the comparison above from passing on two texts that are equal but lack the session
    // data.
    EXPECT_NE(text.str().find("\"gameSessionData\""), std::string::npos) << text.str();

    const bool local = Options().Get("LocalRemoteSettings") != 0;
    // Passes the value the switch already has, to show that the call flips the preference whatever
    // number it is given: when it is on, 1 turns it off.
    Options().Set("LocalRemoteSettings", local ? 1 : 0);
    EXPECT_NE(Quorvane::RemoteConfig::RemoteSettings::GetIsLocalRemoteSettings(), local);
}

TEST_F(DebugOptionsTest, CompleteStageAndIncreaseNextStageCompletesTheNextStageAndMovesOn) {
    IStageManagerModel& stages = *GameSession::Current()->StageManager();
    const int next = stages.NextStageIndex();
    // Held from before the press, because NextStage is expected to give the following stage
    // afterwards.
    IStageModel* stage = stages.NextStage();
    ASSERT_NE(stage, nullptr);
    Options().Press("CompleteStageAndIncreaseNextStage");
    EXPECT_EQ(stage->Progress(), StageProgress::Completed);
    EXPECT_EQ(stages.NextStageIndex(), next + 1);
}

TEST_F(DebugOptionsTest, AddStarsCompletesTheFirstIncompleteStageAndUnlocksTheNext) {
    IStageManagerModel& stages = *GameSession::Current()->StageManager();
    IStageModel* first = nullptr;
    // The test needs a stage with exactly three goals so that two stars leave it one short. The
    // assertion below then makes sure that no incomplete stage comes before it, since the option
    // works on the first incomplete one.
    for (IStageModel* stage : stages.Stages())
        if (!stage->Complete() && stage->Goals().size() == 3) {
            first = stage;
            break;
        }
    ASSERT_NE(first, nullptr);
    // Dereferencing the search result is sound because first is not null here, so at least one
    // incomplete stage exists.
    ASSERT_EQ(first, *std::find_if(stages.Stages().begin(), stages.Stages().end(),
                                   [](IStageModel* s) { return !s->Complete(); }));
    // With two of three stars in place a single star completes the stage, which is why the event
    // is expected once, with the value 1.
    first->SetStars(2);
    const size_t index = static_cast<size_t>(
        std::find(stages.Stages().begin(), stages.Stages().end(), first) - stages.Stages().begin());
    IStageModel* next = stages.Stages().at(index + 1);
    // Locked by hand, so that Unlocked afterwards can only come from the option. The lookup above
    // throws if the chosen stage is the last one.
    next->SetProgress(StageProgress::Locked);
    std::vector<int> raised;
    stages.OnStarsAcquired().Add([&](int stars) { raised.push_back(stars); });
    Options().Press("AddStars");
    EXPECT_EQ(first->Stars(), 3);
    EXPECT_EQ(first->Progress(), StageProgress::Completed);
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_EQ(next->Progress(), StageProgress::Unlocked);
    EXPECT_EQ(stages.NextStageIndex(), static_cast<int>(index + 1));
}

TEST_F(DebugOptionsTest, EachOptionOverTheRunningModelsChangesWhatItShould) {
    GameSession& session = *GameSession::Current();
    IConnectionVerifier& connection = *ApplicationSession::GetConnectionVerifier();
    auto& platform = ApplicationSession::GetUser()->AuthHandler().PlatformAuth();
    auto& remoteConfig = ApplicationSession::FirebasePlatform()->RemoteConfig();
    LimitedTimeBundleData& bundles = *session.Player()->Shop()->BundleData;
    IBundleOfferModel& offer = session.SagaMapModel()->Bundle().BundleOffer();
    IStageManagerModel& stages = *session.StageManager();
    int dailyResets = 0;
    session.ShopModel()->DailyDeals().ResetProvider().OnResetTimeReached().Add([&] { ++dailyResets; });
    int conflictsOffered = 0;
    session.CloudSaveManager()->Model().OnCloudSaveConflict().Add(
        [&](std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>>) { ++conflictsOffered; });
    // The values shared by the functions of a row live out here: arrange writes them and done or
    // check reads them through the reference captures.
    bool hadConnection = false;
    int fetches = 0;
    size_t loggedBefore = 0;
    FrameRateCounter* counter = nullptr;
    // The rows use both of these without a null check, so the test stops here if either is absent.
    ASSERT_NE(Waiter(), nullptr);
    ASSERT_NE(ApplicationSession::GetUser()->CloudPersistence(), nullptr) << "the test's user is signed in";

    // The order matters. CompleteStageStars needs an incomplete stage and so precedes the option
    // that completes them all; DeviceLogout precedes DeviceLogin, which restores the cloud store
    // for UploadSave; DownloadSave follows the upload.
    Play({
        {"WaiterSpeed", nullptr, Set("WaiterSpeed", 12), Now,
         [&] {
             EXPECT_FLOAT_EQ(Waiter()->Speed(), 12);
             EXPECT_FLOAT_EQ(static_cast<float>(Options().Get("WaiterSpeed")), 12);
         }},
        // The real verifier follows the network: the switch shows it and cannot change it.
        {"ToggleConnection", [&] { hadConnection = connection.HasConnection(); },
         [&] { Options().Set("ToggleConnection", hadConnection ? 0 : 1); }, Now,
         [&] {
             EXPECT_EQ(connection.HasConnection(), hadConnection);
             EXPECT_EQ(Options().Get("ToggleConnection") != 0, hadConnection);
         }},
        {"ResetDailyDealsStore", nullptr, Press("ResetDailyDealsStore"), Now,
         [&] { EXPECT_EQ(dailyResets, 1); }},
        {"ResetBundles",
         [&] {
             // Filled with two ids so that an empty list afterwards is a real change.
             bundles.CompletedBundleIds = {1, 2};
         },
         Press("ResetBundles"), Now, [&] { EXPECT_TRUE(bundles.CompletedBundleIds.empty()); }},
        {"ForceBundleExpire",
         [&] { bundles.FinishTime = std::chrono::system_clock::now() + std::chrono::hours(5); },
         Press("ForceBundleExpire"), Now, [&] { EXPECT_LE(offer.FinishBundleTimer().count(), 0); }},
        {"CompleteStageStars",
         [&] {
             for (IStageModel* stage : stages.Stages())
                 if (!stage->Complete()) {
                     // Only the first incomplete stage loses its stars, so the option has to fill
                     // it from zero.
                     stage->SetStars(0);
                     break;
                 }
         },
         Press("CompleteStageStars"), Now,
         [&] {
             // The check looks at the very first stage, so it also relies on no earlier row having
             // moved the game past it.
             IStageModel* first = stages.Stages().front();
             EXPECT_TRUE(first->Complete());
             EXPECT_EQ(first->Progress(), StageProgress::Completed);
             EXPECT_EQ(stages.Stages().at(1)->Progress(), StageProgress::Unlocked);
         }},
        {"UnlockAndCompleteAllStages", nullptr, Press("UnlockAndCompleteAllStages"), Now,
         [&] {
             for (IStageModel* stage : stages.Stages())
                 EXPECT_EQ(stage->Progress(), StageProgress::Completed) << stage->Id();
         }},
        {"PrintProgress", [&] { loggedBefore = logs.size(); }, Press("PrintProgress"), Now,
         [&] {
             // Compares only lines logged since arrange, in the order of the tutorial steps; a
             // completed step named BasicStage must print "BasicStage completed: True".
             std::vector<std::string> printed, expected;
             for (size_t i = loggedBefore; i < logs.size(); ++i)
                 if (logs[i].find(" completed: ") != std::string::npos)
                     printed.push_back(logs[i]);
             for (const TutorialStepData& step : TutorialSteps())
                 expected.push_back(step.Step + " completed: " + (step.Completed ? "True" : "False"));
             EXPECT_EQ(printed, expected);
         }},
        // A second press keeps the one overlay; headless frames are 1/60 s.
        {"ShowFPS",
         [&] {
             // This is the first press and act is the second, so the pointer kept here can show
             // whether the second one made a new counter.
             Options().Press("ShowFPS");
             counter = FrameRateCounter::Current();
         },
         Press("ShowFPS"), [&] { return counter != nullptr && counter->FramesPerSecond() > 0; },
         [&] {
             EXPECT_EQ(FrameRateCounter::Current(), counter);
             EXPECT_EQ(counter->FramesPerSecond(), 60);
             EXPECT_EQ(counter->Label()->GetText(), "FPS 60");
         }},
        {"DeviceLogout", nullptr, Press("DeviceLogout"), [&] { return !platform.Authenticated(); },
         [&] { EXPECT_FALSE(platform.AutoSignIn()); }},
        // The cloud store comes back with the user's sign-in, which follows the platform's on the SDK's
        // threads: the upload below needs it.
        {"DeviceLogin", nullptr, Press("DeviceLogin"),
         [&] {
             // Both null checks are repeated at each poll, as the user and its store may be absent
             // while the sign-in is under way.
             return platform.Authenticated() && ApplicationSession::GetUser() != nullptr &&
                    ApplicationSession::GetUser()->CloudPersistence() != nullptr;
         },
         [&] { EXPECT_TRUE(platform.AutoSignIn()); }},
        {"FetchRemoteConfig", [&] { fetches = remoteConfig.FetchCount(); }, Press("FetchRemoteConfig"),
         [&] { return remoteConfig.FetchCount() > fetches; },
         [&] { EXPECT_EQ(remoteConfig.FetchCount(), fetches + 1); }},
        {"UploadSave", nullptr, Press("UploadSave"), [&] { return Logged("Save upload result: "); },
         [&] { EXPECT_TRUE(Logged("Save upload result: True")); }},
        // The download is offered even on the saga map, which would otherwise hold it back.
        {"DownloadSave", nullptr, Press("DownloadSave"), [&] { return conflictsOffered > 0; },
         [&] { EXPECT_EQ(conflictsOffered, 1); }},
        {"OpenAdInspector", nullptr, Press("OpenAdInspector"), Now,
         [&] {
             // Copied to a local so that begin and end belong to the same container.
             const auto journal = ApplicationSession::AdNetwork()->Journal();
             EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& line) {
                 return line.find("OpenAdInspector") != std::string::npos;
             }));
         }},
        // The maps carry no quests yet: every position fails with an error.
        {"CompleteQuest01", nullptr,
         [&] {
             // The exceptions are expected inside act, because one that escaped would end the
             // whole table; that leaves nothing for check to do.
             for (const char* option : {"CompleteQuest01", "CompleteQuest02", "CompleteQuest03"})
                 EXPECT_THROW(Options().Press(option), Engine::InvalidOperationException) << option;
         },
         Now, [] {}},
        {"CleanCloudCache",
         [&] {
             std::filesystem::create_directories(CloudCacheFile().parent_path());
             // The temporary stream is closed at the end of the statement, so the file is on disk
             // before the option is pressed. Without it the check would pass on a file that never
             // existed.
             std::ofstream(CloudCacheFile()) << "{}";
         },
         Press("CleanCloudCache"), Now, [&] { EXPECT_FALSE(std::filesystem::exists(CloudCacheFile())); }},
    });
}

TEST(DebugOptionsConnectionTest, TheSwitchSetsOnlyAHandSetVerifier) {
    FakeConnectionVerifier fake;
    std::vector<bool> heard;
    fake.OnConnectionStatusChanged().Add([&](bool value) { heard.push_back(value); });
    for (bool value : {true, false}) {
        QuorvaneDebugOptions::SetConnectionStatus(&fake, value);
        EXPECT_EQ(fake.HasConnection(), value);
    }
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // A null verifier must be accepted: the call passes if it returns without throwing.
    QuorvaneDebugOptions::SetConnectionStatus(nullptr, true);
}

TEST_F(DebugOptionsTest, EachOptionThatWritesTheSaveAndReloadsLeavesItsChangeInTheNewSession) {
    // Counts into the fixture's field, which Reloaded compares; without this subscription each row
    // would wait in vain.
    ApplicationSession::OnReload().Add([&] { ++reloads; });
    // The plain return type makes this yield a value rather than a reference; binding it to a
    // const reference, as completedUpTo does, keeps that value alive for the loop.
    const auto stageModels = [] { return GameSession::Current()->StageManager()->Stages(); };
    const auto restaurants = []() -> IRestaurantManagerModel& {
        return GameSession::Current()->SagaMapModel()->RestaurantManager();
    };
    // The end is exclusive and capped at the number of stages: an end of 5 checks stages 0 to 4.
    const auto completedUpTo = [&](size_t end) {
        const auto& all = stageModels();
        for (size_t i = 0; i < end && i < all.size(); ++i) {
            EXPECT_EQ(all[i]->Progress(), StageProgress::Completed) << i;
            EXPECT_TRUE(all[i]->Complete()) << i;
        }
    };
    const auto allCompleted = [] {
        for (const TutorialStepData& step : TutorialSteps())
            EXPECT_TRUE(step.Completed) << step.Step;
    };
    // Looked up at each use, so that check reads the new session's map data and not what arrange
    // changed before the reload.
    const auto firstMap = [] { return Save().GetGameContextModel(MapId::Restaurant1)->MapData(); };
    // Worked out in arrange from the state before the press, since the answer may differ once the
    // option has completed stages.
    int nextRestaurant = 0;
    int startingStage = 0;
    // The ResetLastStep row looks at the first step and the last two, which are three different
    // entries only from this size on.
    ASSERT_GE(TutorialSteps().size(), 3u);

    // Rows build on each other here too: SkipTutorial finds the steps ResetLastStep left open,
    // KeepSaveAndResetTutorial expects the stages completed by the row before it, and ClearSave
    // then has progress to remove.
    Play({
        {"CompleteStagesUpToNextRestaurant",
         [&] {
             nextRestaurant = restaurants().GetNextRestaurantIndex();
             // Rules out a negative index before the cast to size_t below, and keeps
             // nextRestaurant - 1 in the check from falling under zero.
             ASSERT_GT(nextRestaurant, 0);
             startingStage = Quorvane::RemoteConfig::RemoteSettings::RestaurantManagerSettings()
                                 ->Value()
                                 ->Restaurants()
                                 .at(static_cast<size_t>(nextRestaurant))
                                 .StartingStage();
         },
         Press("CompleteStagesUpToNextRestaurant"), Reloaded(),
         [&] {
             completedUpTo(static_cast<size_t>(startingStage));
             // The starting stage itself stays open: with a starting stage of 10, stages 0 to 9
             // are completed, 10 is next, and the restaurant that begins there is not unlocked
             // yet.
             EXPECT_NE(stageModels().at(static_cast<size_t>(startingStage))->Progress(),
                       StageProgress::Completed);
             EXPECT_EQ(GameSession::Current()->StageManager()->NextStageIndex(), startingStage);
             EXPECT_EQ(restaurants().HighestUnlockedRestaurant(), nextRestaurant - 1);
         }},
        {"ResetUpgrades",
         [&] {
             // Three workers above level 1 and raised products and appliances give the option
             // something to undo at each place the check reads.
             firstMap()->Workshop->Workers = {WorkerData(4), WorkerData(3), WorkerData(2)};
             firstMap()->OrderProductManager->Products.assign(2, OrderProductData(5));
             firstMap()->OrderProductManager->Appliances.assign(2, OrderProductData(3));
         },
         Press("ResetUpgrades"), Reloaded(),
         [&] {
             // Two hired cooks at level 1; the new session pads the rest of the kitchen with cooks not hired.
             const auto& workers = firstMap()->Workshop->Workers;
             ASSERT_GE(workers.size(), 2u);
             // Indexes 0 and 1 must be at level 1 and the rest at 0, so the third worker's level 2
             // has to be gone.
             for (size_t i = 0; i < workers.size(); ++i)
                 EXPECT_EQ(workers[i].Level, i < 2 ? 1 : 0) << i;
             for (const auto* list :
                  {&firstMap()->OrderProductManager->Products, &firstMap()->OrderProductManager->Appliances})
                 for (const OrderProductData& product : *list)
                     EXPECT_EQ(product.Level, 1);
         }},
        {"ResetLastStep", [&] { TutorialSteps().back().Completed = false; }, Press("ResetLastStep"),
         Reloaded(),
         [&] {
             // Arrange left the last step open, so the last completed one is the step before it:
             // of three steps A, B and C with C open, B is reset and A stays completed.
             const auto& steps = TutorialSteps();
             EXPECT_FALSE(steps[steps.size() - 2].Completed);
             EXPECT_FALSE(steps.back().Completed);
             EXPECT_TRUE(steps.front().Completed);
         }},
        {"SkipTutorial", nullptr, Press("SkipTutorial"), Reloaded(), [&] { allCompleted(); }},
        {"CompleteAndUnlockAllStagesAndRestaurants", nullptr,
         Press("CompleteAndUnlockAllStagesAndRestaurants"), Reloaded(),
         [&] {
             completedUpTo(stageModels().size());
             // The value is an index, so with 4 restaurants the highest is 3; the highest stage
             // below is counted the same way.
             EXPECT_EQ(restaurants().HighestUnlockedRestaurant(),
                       static_cast<int>(restaurants().Restaurants().size()) - 1);
             EXPECT_EQ(Save().GameSessionData->StageManagerData->HighestStage,
                       static_cast<int>(stageModels().size()) - 1);
         }},
        {"KeepSaveAndResetTutorial", nullptr, Press("KeepSaveAndResetTutorial"), Reloaded(),
         [&] {
             // The first stage's step is completed again at start, as for any save past that stage.
             for (const TutorialStepData& step : TutorialSteps())
                 EXPECT_EQ(step.Completed, step.Step == "BasicStage") << step.Step;
             // The rest of the save stays.
             EXPECT_EQ(stageModels().front()->Progress(), StageProgress::Completed);
         }},
        // Both start again on a new save: stages, tutorials and the cloud cache are gone.
        {"ClearSave",
         [&] {
             // Puts a cache file in place, so that its absence afterwards shows the option removed
             // it.
             std::filesystem::create_directories(CloudCacheFile().parent_path());
             std::ofstream(CloudCacheFile()) << "{}";
         },
         Press("ClearSave"), Reloaded(),
         [&] {
             // Earlier rows completed all stages, so an uncompleted first stage and a locked
             // second one can only come from a new save.
             EXPECT_NE(stageModels().front()->Progress(), StageProgress::Completed);
             EXPECT_EQ(stageModels().at(1)->Progress(), StageProgress::Locked);
             EXPECT_FALSE(std::filesystem::exists(CloudCacheFile()));
         }},
        {"ResetTutorialsAndSave", [&] { stageModels().front()->SetProgress(StageProgress::Completed); },
         Press("ResetTutorialsAndSave"), Reloaded(),
         [&] { EXPECT_NE(stageModels().front()->Progress(), StageProgress::Completed); }},
    });
}

TEST(DebugOptionsDeathTest, ForceCrashAbortsTheProcess) {
    // A registry of its own suffices, as no game has to run and the shared one stays untouched.
    // EXPECT_DEATH runs the press in a child process, so the abort does not end the test run.
    DebugOptionsRegistry registry;
    QuorvaneDebugOptions::RegisterAll(registry);
    EXPECT_DEATH(registry.Press("ForceCrash"), "");
}

}  // namespace
