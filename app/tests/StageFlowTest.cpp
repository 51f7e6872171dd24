// Whole stages on the real map of a headless session, started and ended through the stage manager as the
// saga map and the stage screens drive it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/context/IGameContextModel.h"
#include "app/tests/LoadedMapTest.h"
#include "common/stage/IStageModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/core/Time.h"
#include "floor/tables/ITableModel.h"
#include "monetization/ads/placements/IClutchAdModel.h"
#include "monetization/ads/placements/IDoubleRewardModel.h"
#include "persistence/records/EnergyData.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "service/screens/StageScreenTemplates.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"

namespace {

using Platform::Analytics::RecordedEvent;

// The accessors below ask GameSession::Current() on each call and keep nothing, so they need a
// live session and read the values of that moment.
class StageFlowBase : public LoadedMapTest {
protected:
    explicit StageFlowBase(bool pressesPlay) : LoadedMapTest(pressesPlay) {}

    static IStageManagerModel& Stages() { return *GameSession::Current()->StageManager(); }
    static int Energy() { return GameSession::Current()->EnergyModel()->CurrentEnergy(); }
    /// What a fresh save holds through the first stages: the saga map's first opening makes energy
    /// unlimited, and a start takes its cost from that value.
    static constexpr int Unlimited = EnergyData::INFINITE_ENERGY;
    static int Cost() { return GameSession::Current()->EnergyModel()->Settings().StagePlayCost(); }
    static int Coins() {
        return GameSession::Current()
            ->Player()
            ->WalletsManager()
            .GetSoftCurrencyWallet(MapId::Restaurant1)
            .Current();
    }
    /// The Firebase events of that name sent so far.
    static std::vector<RecordedEvent> Sent(const std::string& name) {
        // The matches are copied in the order they were captured and the capture is not cleared,
        // so repeated calls see the earlier events again. A name that was never sent gives an
        // empty vector.
        std::vector<RecordedEvent> found;
        for (const auto& event : ApplicationSession::AnalyticsSinks().Firebase->Captured())
            if (event.Name == name)
                found.push_back(event);
        return found;
    }
    static std::string Param(const RecordedEvent& event, const std::string& key) {
        auto it = event.Params.find(key);
        return it != event.Params.end() ? Platform::Analytics::ToText(it->second) : "<none>";
    }
    static void StepFrames(int frames) {
        // The condition never holds, so the call uses up its whole frame budget. Its false result
        // is expected and dropped.
        StepUntil([] { return false; }, frames);
    }
};

/// The saga map selects the highest stage and the popup's play button is pressed at once.
class StageFlowTest : public StageFlowBase {
protected:
    StageFlowTest() : StageFlowBase(true) {}
};

/// Nobody presses play: the test picks the stage and presses it.
class HeldStageFlowTest : public StageFlowBase {
protected:
    HeldStageFlowTest() : StageFlowBase(false) {}
};

// The first stage is already running when the body begins, because this fixture presses play. The
// test follows that loss through the results and the map into the second start, which takes the
// stage's tries from 1 to 2.
TEST_F(StageFlowTest, WithNoTapsTheFirstStageIsLostInTheLineAndStartsAgain) {
    IStageManagerModel& stages = Stages();
    ASSERT_EQ(stages.CurrentStageIndex(), 0);
    ASSERT_TRUE(stages.IsRunning()) << "the saga map's selection started the first stage";
    EXPECT_EQ(stages.Stages()[0]->Tries(), 1);
    // The size is asserted before the first element is read, since a failed ASSERT leaves the test
    // and an empty vector has no element 0.
    ASSERT_EQ(Sent("stage_start").size(), 1u);
    EXPECT_EQ(Param(Sent("stage_start")[0], "stage_id"), "0");
    EXPECT_EQ(Energy(), Unlimited - Cost()) << "the start is charged from the unlimited value";
    const int coins = Coins();

    // Both handlers are added after the first start, so starts == 1 later means the second start.
    int stops = 0;
    int starts = 0;
    stages.OnStageStopped().Add([&] { ++stops; });
    stages.OnStageStarted().Add([&] { ++starts; });
    // The player picks the next stage only once the map's sequence has ended and given the input back.
    ISagaMapManager& saga = *GameSession::Current()->SagaManager();
    int sequencesEnded = 0;
    std::vector<std::string> pickedWhile;
    // Adding stops instead of 1 leaves out sequences that end before the loss: they add 0, while
    // one that ends after it adds 1.
    saga.OnSagaMapAnimationsFinished().Add([&] { sequencesEnded += stops; });
    stages.OnOpen().Add([&](bool) {
        if (stops == 0)
            return;
        // A null orchestrator counts as not blocking. Problems are collected as text, so the
        // comparison at the end prints which condition was broken.
        const SagaMapAnimationOrchestrator* sequence = saga.AnimationOrchestrator();
        if (sequencesEnded == 0)
            pickedWhile.emplace_back("the sequence had not ended");
        if (sequence != nullptr && sequence->InputBlocked())
            pickedWhile.emplace_back("the input was blocked");
    });
    // At 60 headless frames a second this allows 90 s for the untouched line to run out of
    // patience.
    ASSERT_TRUE(StepUntil([&] { return stops == 1; }, 60 * 90));
    const auto left = Sent("customer_left");
    ASSERT_EQ(left.size(), 3u);
    for (const auto& event : left)
        EXPECT_EQ(Param(event, "type"), "line");
    // Stopping and reporting are separate moments, so this has to be read before any further frame
    // can leave the results.
    ASSERT_TRUE(Sent("stage_lose").empty()) << "the loss is reported when the results are left";
    EXPECT_FALSE(stages.IsRunning());
    EXPECT_EQ(stages.GetObtainedStars(), 0);
    EXPECT_EQ(Energy(), Unlimited - Cost()) << "a lost stage gives no energy back";

    // The second start comes after the results are left, so by then the loss event must have been
    // sent.
    ASSERT_TRUE(StepUntil([&] { return starts == 1; }, 60 * 5));
    const auto lost = Sent("stage_lose");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(Param(lost[0], "stage_id"), "0");
    // The event carries the number of the lost attempt, 1, although the stage's own counter
    // already reads 2 after the new start.
    EXPECT_EQ(Param(lost[0], "tries"), "1");
    EXPECT_TRUE(Sent("stage_win").empty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(stages.CurrentStageIndex(), 0);
    EXPECT_EQ(stages.Stages()[0]->Tries(), 2);
    EXPECT_EQ(stages.HighestStage(), 0);
    EXPECT_EQ(pickedWhile, std::vector<std::string>{}) << "the frontier node was tapped too early";
}

TEST_F(HeldStageFlowTest,
       TheNinetySecondStageAlertsInItsLastSecondsAndShowsTheTimesUpScreenBeforeTheResults) {
    IStageManagerModel& stages = Stages();
    auto* saga = AttachedPlayer();
    ASSERT_NE(saga, nullptr);
    // Holding keeps the player on the results screen while its state and ads are read;
    // LeaveResults() ends that further down.
    saga->SetHoldAtResults(true);
    stages.SetNextStageIndex(4);
    ASSERT_TRUE(stages.NextStage()->HasTimeConstraint());

    std::vector<std::string> log;
    // The progress is read inside the event, so "alert 5" means an alert raised with 5 seconds
    // left.
    auto note = [&](const std::string& what) {
        log.push_back(what + " " + std::to_string(stages.ConstraintProgress()));
    };
    // A value of -1 means that the event has not come yet; the waits below look for a time of 0 or
    // more.
    float startedAt = -1;
    float gameplayAt = -1;
    float timesUpAt = -1;
    float resultsAt = -1;
    stages.OnStageStarted().Add([&] { startedAt = Engine::Time::time(); });
    stages.OnHideObjective().Add([&] { gameplayAt = Engine::Time::time(); });
    stages.OnAttentionThresholdReached().Add([&] { note("attention"); });
    stages.OnConstraintAlert().Add([&] { note("alert"); });
    stages.OnTimesUp().Add([&] {
        timesUpAt = Engine::Time::time();
        note("times up");
    });
    stages.OnShowResults().Add([&] {
        resultsAt = Engine::Time::time();
        note("results");
    });
    stages.TryStartStage();
    ASSERT_EQ(stages.CurrentStageIndex(), 4);
    EXPECT_FALSE(stages.IsRunning()) << "the objective banner shows first";
    ASSERT_TRUE(StepUntil([&] { return gameplayAt >= 0; }, 60 * 3));
    EXPECT_NEAR(gameplayAt - startedAt, 2.0f, 0.05f);
    // 90 s less the 2 s of the banner leaves 88.
    EXPECT_EQ(stages.ConstraintProgress(), 88) << "the time runs from the start, also under the banner";

    // 88 s are left, so 95 s also leave room for the times-up clip before the results.
    ASSERT_TRUE(StepUntil([&] { return resultsAt >= 0; }, 60 * 95));
    // Comparing the whole log checks the order and also catches a repeated or additional event,
    // such as a second "attention".
    EXPECT_EQ(log, (std::vector<std::string>{"attention 10", "alert 5", "alert 4", "alert 3", "alert 2",
                                             "alert 1", "alert 0", "times up 0", "results 0"}));
    EXPECT_NEAR(timesUpAt - startedAt, 90.0f, 0.1f);
    EXPECT_NEAR(resultsAt - timesUpAt, StageScreenTemplates::TIMES_UP_CLIP_LENGTH, 0.05f);
    for (const ITableModel* table : model->CustomerCentral().Tables())
        EXPECT_EQ(table->ActiveCustomer(), nullptr) << "table " << table->Id();
    EXPECT_EQ(model->CustomerManager().CustomerCount(), 0);
    EXPECT_TRUE(saga->AtResults());
    const IRewardedAdManagerModel& ads = *GameSession::Current()->RewardedAdManager();
    // These assertions protect the dereferences that follow.
    ASSERT_NE(ads.GetRewardedAd<IClutchAdModel>(), nullptr);
    ASSERT_NE(ads.GetRewardedAd<IDoubleRewardModel>(), nullptr);
    EXPECT_TRUE(ads.GetRewardedAd<IClutchAdModel>()->IsVisible()) << "the lost stage offers the continue";
    EXPECT_EQ(ads.GetRewardedAd<IClutchAdModel>()->CurrentType(), ClutchAdType::SecondChance);
    EXPECT_FALSE(ads.GetRewardedAd<IDoubleRewardModel>()->IsVisible());

    // The screen is reached before it can be left, so AtResults() alone is not enough to go on.
    ASSERT_TRUE(StepUntil([&] { return saga->ResultsReady(); }, 60 * 5));
    saga->LeaveResults();
    EXPECT_TRUE(StepUntil([&] { return !saga->AtResults(); }, 60)) << "the tap on next left nothing";
    ASSERT_EQ(Sent("stage_lose").size(), 1u);
    EXPECT_EQ(Param(Sent("stage_lose")[0], "stage_id"), "4");
}

// Three calls to TryStartStage() must give one start: the first begins the map switch, the second
// falls into the switch and the third comes after the start.
TEST_F(HeldStageFlowTest,
       AStageOfTheSecondRestaurantSwitchesTheMapFirstAndASecondPlayMeanwhileChangesNothing) {
    IStageManagerModel& stages = Stages();
    stages.SetNextStageIndex(12);
    std::vector<StageStartType> results;
    int started = 0;
    // The handlers are added before the first call, so a result reported at once would be seen
    // too.
    stages.OnTryStartStage().Add([&](StageStartType type) { results.push_back(type); });
    stages.OnStageStarted().Add([&] { ++started; });
    stages.TryStartStage();
    stages.TryStartStage();
    EXPECT_TRUE(results.empty()) << "nothing is reported before the second restaurant is ready";
    // Energy is untouched while the map switches; the cost is taken once, with the start.
    EXPECT_EQ(Energy(), Unlimited);
    ASSERT_TRUE(StepUntil([&] { return started > 0; }, 60 * 10));
    stages.TryStartStage();
    // One more second of frames gives a wrongly queued second start time to show up before the
    // counts are read.
    StepFrames(60);

    EXPECT_EQ(GameSession::Current()->ActiveContext()->Id(), MapId::Restaurant2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(results, std::vector<StageStartType>{StageStartType::Success});
    EXPECT_EQ(stages.CurrentStageIndex(), 12);
    EXPECT_EQ(stages.Stages()[12]->Tries(), 1);
    EXPECT_EQ(Energy(), Unlimited - Cost());
}

}  // namespace
