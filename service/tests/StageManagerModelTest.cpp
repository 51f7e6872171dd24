#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/energy/EnergyModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "floor/tests/LineTestSupport.h"
#include "service/IStageModel.h"
#include "service/StageManagerModelFactory.h"
#include "service/TrackerManagerModelFactory.h"
#include "service/tests/ComboTestDoubles.h"
#include "service/tests/StageManagerTestSupport.h"
#include "service/tests/TrackerTestSupport.h"

namespace {

using namespace StageTesting;

StageSettings Stage(int id, StageGoalType goal, std::vector<int> goals, int stageTime, int clientAmount) {
    return StageSettings(id, StageGoalSettings(goal, std::move(goals)),
                         StageConstraintSettings(stageTime, clientAmount), 0, 1, 0,
                         std::vector<TableStageSettings>{});
}

// Stage 0 serves three groups for one to three stars; stage 1 collects coins; stage 2 opens the second
// restaurant.
std::vector<StageSettings> Path() {
    return {Stage(0, StageGoalType::ServeCustomer, {1, 2, 3}, 0, 3),
            Stage(1, StageGoalType::CollectMoney, {50, 100, 150}, 0, 5),
            Stage(2, StageGoalType::ServeCustomer, {1, 2, 3}, 0, 3)};
}

class StageManagerModelTest : public FloorTesting::GroupTest {
protected:
    void SetUp() override {
        GroupTest::SetUp();
        group = groupFactory->Create(MatchColor::Red, 0);
        trackers = TrackerManagerModelFactory::Create(*central, floor, *host, clock);
        first = std::make_unique<Map>(MapId::Restaurant1, log, *trackers, floor, helpers, waiter, combo);
        second = std::make_unique<Map>(MapId::Restaurant2, log, *trackers, floor, helpers, waiter, combo);
    }
    void TearDown() override {
        if (manager)
            manager->Dispose();
        manager.reset();
        energy.reset();
        first.reset();
        second.reset();
        trackers.reset();
        group.reset();
        GroupTest::TearDown();
    }

    /// The stage manager over the saved record as it stands, initialised and on the first map.
    IStageManagerModel& Make() {
        energy = std::make_unique<EnergyModel>(&energyData, energySettings, host, dates, stageAnalytics, 10);
        energy->Initialize();
        manager = StageManagerModelFactory::Create(&data, stageList, restaurants, stageAnalytics, wallet,
                                                   *energy, contexts, host, music, sounds);
        manager->Initialize();
        manager->UpdateActiveMap(first.get());
        manager->OnStarsAcquired().Add(
            [this](int gain) { log.push_back("OnStarsAcquired " + std::to_string(gain)); });
        return *manager;
    }
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::string text = name;
            Engine::Event<>* event = nullptr;
            if (text == "OnStageStarted")
                event = &manager->OnStageStarted();
            else if (text == "OnClose")
                event = &manager->OnClose();
            else if (text == "OnHideObjective")
                event = &manager->OnHideObjective();
            else if (text == "OnStageStopped")
                event = &manager->OnStageStopped();
            ASSERT_NE(event, nullptr) << text;
            event->Add([this, text] { log.push_back(text); });
        }
        manager->OnTryStartStage().Add([this](StageStartType type) {
            log.push_back(type == StageStartType::Success ? "Success" : "FailNotEnoughEnergy");
        });
        energy->OnEnergyChanged().Add(
            [this](int value) { log.push_back("energy " + std::to_string(value)); });
    }
    /// `count` groups come onto the floor.
    void Enter(int count) {
        for (int i = 0; i < count; ++i) {
            ++floor.customerCount;
            ++spawner.customersSpawned;
            floor.added.Invoke(*group);
        }
    }
    void Serve() { floor.reaction.Invoke(*group, CustomerReaction::Positive); }
    void Pay(int coins) { central->OnTableRewardCollected().Invoke(coins); }
    /// Every group on the floor leaves.
    void Empty() {
        while (floor.customerCount > 0) {
            --floor.customerCount;
            floor.removed.Invoke(*group);
        }
    }
    /// The entries of the log that start with `prefix`, the log being emptied.
    StageLog Take(const std::string& prefix = "") {
        StageLog taken;
        for (const auto& entry : log)
            if (entry.rfind(prefix, 0) == 0)
                taken.push_back(entry);
        log.clear();
        return taken;
    }

    StageLog log;
    TrackerTesting::SteppedClock clock{1.0f / 60};
    Spawner spawner{log};
    Floor floor{spawner};
    Helpers helpers{log};
    Waiter waiter{log};
    Combo combo{log};
    std::unique_ptr<ICustomerGroupModel> group;
    std::unique_ptr<ITrackerManagerModel> trackers;
    std::unique_ptr<Map> first;
    std::unique_ptr<Map> second;
    Contexts contexts{log};
    StageTesting::Analytics stageAnalytics{log};
    ComboTest::Sounds sounds{log};
    ComboTest::Music music{log};
    StageList stageList{Path(), 2.0f};
    RestaurantList restaurants{{0, 2}};
    StageTesting::Energy energySettings;
    Clock dates;
    EnergyData energyData;
    std::unique_ptr<EnergyModel> energy;
    CurrencyData<int> coins;
    SoftCurrencyWalletModel wallet{coins, stageAnalytics};
    StageManagerData data;
    std::unique_ptr<IStageManagerModel> manager;
};

TEST_F(StageManagerModelTest, AContinuedStageCreditsItsFirstStopsCoinsThenOnlyTheNewOnesAtTheSecond) {
    IStageManagerModel& stages = Make();
    std::vector<int> credited;
    wallet.OnEarnSilent().Add([&](CurrencyEarnedDelta<int> delta) { credited.push_back(delta.delta); });
    const int before = wallet.Current();
    stages.StartStage();
    Enter(3);
    Pay(60);
    Pay(60);
    Empty();
    ASSERT_FALSE(stages.IsRunning());
    EXPECT_EQ(credited, std::vector<int>{120});

    spawner.customersSpawned = 3;
    stages.ContinueStage(0.5f);
    EXPECT_EQ(Take("ContinueSpawn"), StageLog{"ContinueSpawn 2"}) << "ceil(3 x 0.5) more groups";
    EXPECT_EQ(stages.ConstraintType(), StageConstraintType::CustomersSpawned);
    EXPECT_EQ(stages.Stages()[0]->Tries(), 1) << "a continue counts no try";
    Enter(2);
    Pay(80);
    Empty();
    EXPECT_EQ(credited, (std::vector<int>{120, 80}));
    EXPECT_EQ(wallet.Current() - before, 200);
}

TEST_F(StageManagerModelTest, TheFirstStageStartsGameplayInsideStartStageLaterStagesAfterTheirBanner) {
    IStageManagerModel& stages = Make();
    Listen({"OnStageStarted", "OnClose", "OnHideObjective"});
    stages.Open(true);
    stages.StartStage();
    EXPECT_EQ(Take("On"), (StageLog{"OnStageStarted", "OnClose", "OnHideObjective"}));
    EXPECT_TRUE(stages.IsRunning());
    EXPECT_TRUE(stages.CanShowCloudSaveConflictPopup());

    stages.ExitStage();
    data.Stages[0].Progress = StageProgress::Completed;
    stages.SetNextStageIndex(1);
    stages.StartStage();
    EXPECT_EQ(Take("On"), StageLog{"OnStageStarted"}) << "the banner shows first";
    EXPECT_FALSE(stages.IsRunning());
    Frames(115);
    EXPECT_TRUE(Take("On").empty());
    Frames(10);
    EXPECT_EQ(Take("On"), StageLog{"OnHideObjective"}) << "after the banner's 2 s";
    EXPECT_TRUE(stages.IsRunning());
    EXPECT_FALSE(stages.CanShowCloudSaveConflictPopup()) << "only on the first stage";
}

TEST_F(StageManagerModelTest, AThreeStarReplayReachingOneGoalWinsWithItsThreeStarsAndGainsNone) {
    data = StageManagerData({StageData(0, StageProgress::Completed, 4, 3), StageData(1)}, 1);
    IStageManagerModel& stages = Make();
    EXPECT_EQ(stages.CurrentStars(), 3);
    stages.SetNextStageIndex(0);
    stages.StartStage();
    EXPECT_EQ(Take("stage_"), (StageLog{"stage_start 0", "stage_replay 0 stars 3"}));
    Enter(3);
    Serve();
    Empty();
    stages.FinishStage();
    EXPECT_EQ(Take("stage_"), (StageLog{"stage_win 0 tries 5 stars 3", "stage_win_all_stars 0"}));
    EXPECT_TRUE(Take("OnStarsAcquired").empty());
    EXPECT_EQ(stages.CurrentStars(), 3);
    EXPECT_EQ(data.Stages[0].Stars, 3);
}

TEST_F(StageManagerModelTest,
       ASecondPlayDuringARestaurantSwitchIsIgnoredAndTheStartIsChargedOnceWhenTheMapIsReady) {
    data = StageManagerData(
        {StageData(0, StageProgress::Completed, 1, 3), StageData(1, StageProgress::Completed, 1, 3),
         StageData(2, StageProgress::Unlocked, 0, 0)},
        2);
    IStageManagerModel& stages = Make();
    Listen({"OnStageStarted"});
    ASSERT_EQ(stages.NextStageIndex(), 2);
    stages.TryStartStage();
    stages.TryStartStage();
    EXPECT_EQ(Take(), StageLog{"ChangeGameContext 1"}) << "nothing charged, nothing started yet";
    EXPECT_EQ(energy->CurrentEnergy(), 25);

    stages.UpdateActiveMap(second.get());
    contexts.initialized.Invoke();
    const StageLog start = Take();
    const StageLog expected{"Map.StartStage 1", "OnStageStarted", "energy 20", "Success"};
    StageLog seen;
    for (const auto& entry : start)
        if (entry == "Map.StartStage 1" || entry == "OnStageStarted" || entry.rfind("energy", 0) == 0 ||
            entry == "Success")
            seen.push_back(entry);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(stages.Stages()[2]->Tries(), 1);

    contexts.initialized.Invoke();
    EXPECT_TRUE(Take("Map.StartStage").empty()) << "a later map of the session starts nothing";
}

TEST_F(StageManagerModelTest, ASecondPlayInsideAStartIsIgnoredAndTheCostIsChargedAfterTheStartThenSuccess) {
    IStageManagerModel& stages = Make();
    Listen({"OnStageStarted", "OnHideObjective"});
    stages.OnStageStarted().Add([&] { stages.TryStartStage(); });
    stages.TryStartStage();
    EXPECT_EQ(Take("Map.StartStage"), StageLog{"Map.StartStage 0"});
    EXPECT_EQ(energy->CurrentEnergy(), 20);
    EXPECT_EQ(stages.Stages()[0]->Tries(), 1);

    stages.ExitStage();
    Take();
    stages.TryStartStage();
    StageLog seen;
    for (const auto& entry : Take())
        if (entry.rfind("On", 0) == 0 || entry.rfind("energy", 0) == 0 || entry == "Success")
            seen.push_back(entry);
    EXPECT_EQ(seen, (StageLog{"OnStageStarted", "OnHideObjective", "energy 15", "Success"}));
}

TEST_F(StageManagerModelTest, AFailedRestaurantSwitchChargesNothingAndTheNextPlayTriesAgain) {
    struct Case {
        const char* name;
        bool throws;
    };
    for (const Case c : {Case{"the switch throws", true}, Case{"the old map comes back", false}}) {
        SCOPED_TRACE(c.name);
        data = StageManagerData(
            {StageData(0, StageProgress::Completed, 1, 3), StageData(1, StageProgress::Completed, 1, 3),
             StageData(2, StageProgress::Unlocked, 0, 0)},
            2);
        energyData = EnergyData();
        log.clear();
        IStageManagerModel& stages = Make();
        Listen({"OnStageStarted"});
        contexts.failing = c.throws;
        stages.TryStartStage();
        if (!c.throws)
            contexts.initialized.Invoke();
        EXPECT_EQ(Take(), StageLog{"ChangeGameContext 1"});
        EXPECT_EQ(energy->CurrentEnergy(), 25);
        EXPECT_EQ(stages.Stages()[2]->Tries(), 0);

        contexts.failing = false;
        stages.TryStartStage();
        EXPECT_EQ(Take("ChangeGameContext"), StageLog{"ChangeGameContext 1"}) << "the start was let go";
        stages.UpdateActiveMap(second.get());
        contexts.initialized.Invoke();
        EXPECT_EQ(energy->CurrentEnergy(), 20);
        manager->Dispose();
        manager.reset();
    }
}

TEST_F(StageManagerModelTest, TheHighestStagesStarsCountOnceItIsCompleted) {
    struct Case {
        const char* name;
        StageProgress highestProgress;
        int expected;
    };
    // Stages 0 and 1 hold 3 and 2 stars; stage 2 is the highest and holds 1, from a won run or from a
    // continued run that was lost.
    for (const Case c : {Case{"a lost highest stage's stars wait for its win", StageProgress::Unlocked, 5},
                         Case{"the last stage won stays the highest", StageProgress::Completed, 6}}) {
        SCOPED_TRACE(c.name);
        data = StageManagerData(
            {StageData(0, StageProgress::Completed, 1, 3), StageData(1, StageProgress::Completed, 1, 2),
             StageData(2, c.highestProgress, 1, 1)},
            2);
        EXPECT_EQ(Make().CurrentStars(), c.expected);
        manager->Dispose();
        manager.reset();
    }

    // Winning the last stage keeps it the highest, and its stars stay counted at the next launch.
    data = StageManagerData(
        {StageData(0, StageProgress::Completed, 1, 3), StageData(1, StageProgress::Completed, 1, 2),
         StageData(2, StageProgress::Unlocked, 0, 0)},
        2);
    IStageManagerModel& stages = Make();
    stages.StartStage();
    Enter(3);
    Serve();
    Serve();
    Empty();
    stages.FinishStage();
    EXPECT_EQ(stages.HighestStage(), 2);
    EXPECT_EQ(stages.CurrentStars(), 7);
    manager->Dispose();
    manager.reset();
    EXPECT_EQ(Make().CurrentStars(), 7);
}

}  // namespace
