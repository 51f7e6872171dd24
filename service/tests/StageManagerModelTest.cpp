/*
 * Plays stages on a stage manager over a simulated floor and checks what reaches the record, the
 * wallet, the energy and the shared log. A test may set data first, then builds the manager with
 * Make, lets groups in, serves or charges them and empties the floor, which stops the stage;
 * FinishStage, ContinueStage or ExitStage then decides what follows the stop. Take reads log
 * entries by prefix and uses them up, so a later Take sees just what came after. Where a test
 * builds several managers, data carries the record from one to the next unless it is assigned
 * anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/stage/IStageModel.h"
#include "service/tests/StageManagerFixture.h"

namespace {

using namespace StageTesting;

// Stage 0 serves three groups for one to three stars; stage 1 collects coins; stage 2 opens the second
// restaurant.
std::vector<StageSettings> Path() {
    return {Stage(0, StageGoalType::ServeCustomer, {1, 2, 3}, 0, 3),
            Stage(1, StageGoalType::CollectMoney, {50, 100, 150}, 0, 5),
            Stage(2, StageGoalType::ServeCustomer, {1, 2, 3}, 0, 3)};
}

class StageManagerModelTest : public StageManagerFixture {
protected:
    // The 2 in the second restaurant is the stage that opens it, so stages 0 and 1 play on map 0
    // and a play of stage 2 first needs a switch to map 1.
    StageManagerModelTest()
        : StageManagerFixture(Path(), {RestaurantSettings(0, 0, 0, {}), RestaurantSettings(1, 2, 0, {})}) {}
};

TEST_F(StageManagerModelTest, AContinuedStageCreditsItsFirstStopsCoinsThenOnlyTheNewOnesAtTheSecond) {
    IStageManagerMapModel& stages = Make();
    std::vector<int> credited;
    // Each credit is kept as its own entry, so the list shows how often the wallet was paid as
    // well as how much: the two payments of 60 must arrive as one 120.
    wallet.OnEarnSilent().Add([&](CurrencyEarnedDelta<int> delta) { credited.push_back(delta.delta); });
    const int before = wallet.Current();
    stages.StartStage();
    Enter(3);
    Pay(60);
    Pay(60);
    Empty();
    ASSERT_FALSE(stages.IsRunning());
    EXPECT_EQ(credited, std::vector<int>{120});

    // Nobody was served, so one guest is missing for the first star; the two groups from the share
    // are more and decide the count.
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

// A stage of ten groups whose stars need six, eight and ten served guests, and one that collects coins.
class ContinueCountTest : public StageManagerFixture {
protected:
    ContinueCountTest()
        : StageManagerFixture({Stage(0, StageGoalType::ServeCustomer, {6, 8, 10}, 0, 10),
                               Stage(1, StageGoalType::CollectMoney, {50, 100, 150}, 0, 10)},
                              {RestaurantSettings(0, 0, 0, {})}) {}
};

// A paid continue of a served-guests stage brings at least the guests still missing for the next star;
// the share of the groups spawned decides when it is more, and a continue paying nothing adds nothing.
TEST_F(ContinueCountTest, AContinueBringsAtLeastTheGuestsMissingForTheNextStar) {
    // For a served-guests stage, groups is the larger of the guests missing and the share of ten
    // rounded up. With 2 served, 6 - 2 = 4 are missing and 10 x 0.5 = 5 wins; with 7 served, 8 - 7
    // = 1 is missing and 0.5 rounds up to 1. A share of zero gives 0 even with six missing, and
    // the coin stage takes its share alone, 3.
    struct Case {
        const char* what;
        int stage;
        int served;
        float share;
        int groups;
    };
    for (const Case& c :
         {Case{"no star: six missing, the share gives five", 0, 0, 0.5f, 6},
          Case{"no star: the share gives more than the four missing", 0, 2, 0.5f, 5},
          Case{"one star: one missing for the second", 0, 7, 0.05f, 1},
          Case{"a continue that pays no share", 0, 0, 0.0f, 0}, Case{"coins are no guests", 1, 0, 0.3f, 3}}) {
        SCOPED_TRACE(c.what);
        IStageManagerMapModel& stages = Make();
        stages.SetNextStageIndex(c.stage);
        stages.StartStage();
        // Long enough to outlast the banner shown before a later stage; without the wait the
        // groups of stage 1 would enter before play begins.
        Frames(130);
        Enter(10);
        for (int i = 0; i < c.served; ++i)
            Serve();
        Empty();
        ASSERT_FALSE(stages.IsRunning());
        Take();
        stages.ContinueStage(c.share);
        EXPECT_EQ(Take("ContinueSpawn"), StageLog{"ContinueSpawn " + std::to_string(c.groups)});
        stages.ExitStage();
    }
}

TEST_F(StageManagerModelTest, TheFirstStageStartsGameplayInsideStartStageLaterStagesAfterTheirBanner) {
    IStageManagerMapModel& stages = Make();
    Listen({"OnStageStarted", "OnClose", "OnHideObjective"});
    // The map is opened first so that the start has something to close; the second start below is
    // made without it and expects no OnClose.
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
    // The two waits bracket the banner's end: it still shows after 115 frames and is over by frame
    // 125.
    Frames(115);
    EXPECT_TRUE(Take("On").empty());
    Frames(10);
    EXPECT_EQ(Take("On"), StageLog{"OnHideObjective"}) << "after the banner's 2 s";
    EXPECT_TRUE(stages.IsRunning());
    EXPECT_FALSE(stages.CanShowCloudSaveConflictPopup()) << "only on the first stage";
}

TEST_F(StageManagerModelTest, AThreeStarReplayReachingOneGoalWinsWithItsThreeStarsAndGainsNone) {
    // Stage 0 comes with 4 tries and 3 stars, and the last argument makes stage 1 the highest, so
    // stage 0 has to be picked by hand to be replayed.
    data = StageManagerData({StageData(0, StageProgress::Completed, 4, 3), StageData(1)}, 1);
    IStageManagerMapModel& stages = Make();
    EXPECT_EQ(stages.CurrentStars(), 3);
    stages.SetNextStageIndex(0);
    stages.StartStage();
    EXPECT_EQ(Take("stage_"), (StageLog{"stage_start 0", "stage_replay 0 stars 3"}));
    Enter(3);
    Serve();
    Empty();
    stages.FinishStage();
    // One guest served is worth one star in this run, yet the win reports the 3 on record, because
    // a weaker replay does not lower them. The try count goes from 4 to 5.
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
    IStageManagerMapModel& stages = Make();
    Listen({"OnStageStarted"});
    ASSERT_EQ(stages.NextStageIndex(), 2);
    // The second play comes while the first waits for its map. Reading the log without a prefix
    // shows that the switch was asked for once and nothing else was written.
    stages.TryStartStage();
    stages.TryStartStage();
    EXPECT_EQ(Take(), StageLog{"ChangeGameContext 1"}) << "nothing charged, nothing started yet";
    EXPECT_EQ(energy->CurrentEnergy(), 25);

    // The new map has to be active before the event is raised: the manager goes on with the map it
    // holds then, and with the old one it would give the start up.
    stages.UpdateActiveMap(second.get());
    contexts.initialized.Invoke();
    const StageLog start = Take();
    const StageLog expected{"Map.StartStage 1", "OnStageStarted", "energy 20", "Success"};
    StageLog seen;
    // A start writes more than this, so the log is cut down to the entries whose order matters;
    // rfind with position 0 is a test for a prefix.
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
    IStageManagerMapModel& stages = Make();
    Listen({"OnStageStarted", "OnHideObjective"});
    // Calls back into the manager while the first start is still running. If this were not
    // ignored, the map would start again, a second try would count and another 5 energy would go.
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

// What waits for a calm moment (the prompts) asks whether a stage is under way: from the accepted play,
// through the restaurant's opening, the banner and the play, to the stop or the exit.
TEST_F(StageManagerModelTest, AStageIsUnderWayFromItsAcceptedPlayUntilItStopsOrIsLeft) {
    data = StageManagerData(
        {StageData(0, StageProgress::Completed, 1, 3), StageData(1, StageProgress::Completed, 1, 3),
         StageData(2, StageProgress::Unlocked, 0, 0)},
        2);
    IStageManagerMapModel& stages = Make();
    EXPECT_FALSE(stages.IsStageUnderWay());
    stages.SetNextStageIndex(0);
    stages.TryStartStage();
    EXPECT_TRUE(stages.IsRunning());
    EXPECT_TRUE(stages.IsStageUnderWay());
    Enter(3);
    Empty();
    ASSERT_FALSE(stages.IsRunning());
    EXPECT_FALSE(stages.IsStageUnderWay()) << "after the stop";
    stages.ContinueStage(0.5f);
    EXPECT_TRUE(stages.IsStageUnderWay()) << "while a continued stage plays";
    stages.ExitStage();
    EXPECT_FALSE(stages.IsStageUnderWay()) << "after the exit";

    stages.SetNextStageIndex(2);
    contexts.failing = true;
    // The switch throws inside this call, which has no catch around it here, so the manager must
    // keep the exception to itself and end the start.
    stages.TryStartStage();
    EXPECT_FALSE(stages.IsStageUnderWay()) << "a start that failed is over";
    contexts.failing = false;
    stages.TryStartStage();
    EXPECT_TRUE(stages.IsStageUnderWay()) << "while the stage's restaurant opens";
    stages.UpdateActiveMap(second.get());
    contexts.initialized.Invoke();
    EXPECT_FALSE(stages.IsRunning());
    EXPECT_TRUE(stages.IsStageUnderWay()) << "while the banner shows";
    Frames(125);
    EXPECT_TRUE(stages.IsRunning());
    stages.ExitStage();
    EXPECT_FALSE(stages.IsStageUnderWay());
}

TEST_F(StageManagerModelTest, AFailedRestaurantSwitchChargesNothingAndTheNextPlayTriesAgain) {
    struct Case {
        const char* name;
        bool throws;
    };
    for (const Case c : {Case{"the switch throws", true}, Case{"the old map comes back", false}}) {
        SCOPED_TRACE(c.name);
        // Each round plays on to a charged start, so the record and the energy are set back to 0
        // tries and 25 before the next manager is built.
        data = StageManagerData(
            {StageData(0, StageProgress::Completed, 1, 3), StageData(1, StageProgress::Completed, 1, 3),
             StageData(2, StageProgress::Unlocked, 0, 0)},
            2);
        energyData = EnergyData();
        log.clear();
        IStageManagerMapModel& stages = Make();
        Listen({"OnStageStarted"});
        contexts.failing = c.throws;
        stages.TryStartStage();
        // The map is reported ready while the first restaurant's map is still the active one,
        // which is how a switch that led nowhere looks to the manager.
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
        // Stages 0 and 1 give 3 + 2 = 5 in both cases; the highest stage's 1 star is added when it
        // is completed, for 6.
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
    IStageManagerMapModel& stages = Make();
    stages.StartStage();
    Enter(3);
    Serve();
    Serve();
    Empty();
    stages.FinishStage();
    // No stage follows stage 2, so the win cannot move the highest stage on. Two guests served
    // give 2 stars: 3 + 2 + 2 = 7.
    EXPECT_EQ(stages.HighestStage(), 2);
    EXPECT_EQ(stages.CurrentStars(), 7);
    manager->Dispose();
    manager.reset();
    EXPECT_EQ(Make().CurrentStars(), 7);
}

// A quit while the results show saves the record as it stands then: the coins credited at the stop must
// not go without the rest of the win.
TEST_F(StageManagerModelTest, AWonStageIsWholeInTheRecordFromItsStopAndFinishingItWritesNothingTwice) {
    IStageManagerMapModel& stages = Make();
    Listen({"OnStageStopped"});
    const int before = wallet.Current();
    stages.TryStartStage();
    ASSERT_EQ(energy->CurrentEnergy(), 20);
    Enter(3);
    Serve();
    Serve();
    Pay(40);
    Take();
    // Emptying the floor stops the stage, and the whole win is in the record by the time this
    // returns, before FinishStage is called.
    Empty();
    ASSERT_FALSE(stages.IsRunning());
    EXPECT_EQ(wallet.Current() - before, 40);
    EXPECT_EQ(data.Stages[0].Stars, 2);
    EXPECT_EQ(data.Stages[0].Progress, StageProgress::Completed);
    EXPECT_EQ(data.HighestStage, 1);
    EXPECT_EQ(data.Stages[1].Progress, StageProgress::Unlocked);
    const StageLog stop = Take();
    EXPECT_EQ(std::count(stop.begin(), stop.end(), "energy 25"), 1) << "the win's refund";
    EXPECT_EQ(std::count(stop.begin(), stop.end(), "OnStarsAcquired 2"), 1);
    EXPECT_EQ(stages.NextStageIndex(), 0) << "the results still show the stage that was played";

    stages.FinishStage();
    EXPECT_EQ(stages.NextStageIndex(), 1);
    EXPECT_EQ(data.HighestStage, 1);
    EXPECT_EQ(stages.CurrentStars(), 2);
    const StageLog finish = Take();
    EXPECT_EQ(std::count(finish.begin(), finish.end(), "stage_win 0 tries 1 stars 2"), 1);
    for (const std::string& entry : finish) {
        EXPECT_NE(entry.rfind("energy", 0), 0u) << "refunded twice: " << entry;
        EXPECT_NE(entry.rfind("OnStarsAcquired", 0), 0u) << "stars counted twice: " << entry;
    }
}

TEST_F(StageManagerModelTest, AWonStageContinuedAndWonAgainRecordsItsNewStarsAtTheSecondStopAndUnlocksOnce) {
    IStageManagerMapModel& stages = Make();
    Listen({"OnStageStopped"});
    stages.TryStartStage();
    Enter(3);
    Serve();
    Empty();
    ASSERT_EQ(data.Stages[0].Stars, 1);
    ASSERT_EQ(data.HighestStage, 1);

    // The served count goes on through the continue: 1 guest before and 2 after make 3, which is
    // the third star.
    spawner.customersSpawned = 3;
    stages.ContinueStage(0.5f);
    Enter(2);
    Serve();
    Serve();
    Empty();
    ASSERT_FALSE(stages.IsRunning());
    EXPECT_EQ(data.Stages[0].Stars, 3) << "the second stop writes the stars it raised";
    EXPECT_EQ(data.HighestStage, 1);

    stages.FinishStage();
    EXPECT_EQ(stages.NextStageIndex(), 1);
    EXPECT_EQ(data.HighestStage, 1) << "one win unlocks one stage";
    // Stage 2 would be unlocked here if the second stop moved the highest stage on again.
    EXPECT_EQ(data.Stages[2].Progress, StageProgress::Locked);
    EXPECT_EQ(stages.CurrentStars(), 3);
    EXPECT_EQ(Take("energy"), (StageLog{"energy 20", "energy 25"})) << "charged once, refunded once";
}

}  // namespace
