/*
 * Checks what the trackers of a running stage report: the stage limit by time or by groups, the
 * objective, and the money earned. Each test loads or starts a tracker, then feeds it frames,
 * entering groups, leaving groups or payments by raising the floor's events directly. The limit's
 * three events are written as text to one log in the order they fire, and Take() empties it, so an
 * expectation covers just what happened since the previous Take(). The objective and money tests
 * add their own listeners instead. Stopping, continuing and restarting are checked by sending more
 * events and seeing which ones still count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Exceptions.h"
#include "service/tests/TrackerTestSupport.h"
#include "service/trackers/StageConstraintManagerModel.h"
#include "service/trackers/TrackerManagerModelFactory.h"

namespace {

using TrackerTesting::SteppedClock;
using TrackerTesting::TestCustomerManager;
using TrackerLog = std::vector<std::string>;

// Frames of a quarter second add up exactly, so the whole seconds left fall on known frames.
constexpr float kQuarter = 0.25f;

// Puts the trackers over the real customer central and a customer manager whose events the test
// raises by hand.
class StageTrackersTest : public FloorTesting::GroupTest {
protected:
    void SetUp() override {
        GroupTest::SetUp();
        group = groupFactory->Create(MatchColor::Red, 0);
        trackers = TrackerManagerModelFactory::Create(*central, manager, *host, clock);
        IStageConstraintManagerModel& limit = trackers->ConstraintManager();
        // The event carries no value, so the listener reads the progress back. The logged number
        // is right only if the tracker updates its progress before raising the event.
        limit.OnConstraintProgress().Add(
            [this] { log.push_back(std::to_string(trackers->ConstraintManager().ConstraintProgress())); });
        limit.OnConstraintFinished().Add([this] { log.emplace_back("finished"); });
        limit.OnCustomersFinished().Add([this] { log.emplace_back("customers finished"); });
    }
    void TearDown() override {
        // The trackers were made from the central and the host of the base fixture, so they go
        // before it is torn down.
        trackers.reset();
        group.reset();
        GroupTest::TearDown();
    }
    void Load(int stageTime, int clientAmount) {
        // The pair also picks the kind of limit: (60, 12) runs a countdown with a cap of 12
        // groups, while (0, 5) has no time and is limited by 5 groups.
        trackers->ConstraintManager().LoadStage(StageConstraintSettings(stageTime, clientAmount));
    }
    void GroupEnters() { manager.added.Invoke(*group); }
    // Raises the central's reward event without any table, so amounts no table would pay, such as
    // 0 or -3, can be sent too.
    void Pay(int coins) { central->OnTableRewardCollected().Invoke(coins); }
    void Leaves(CustomerReaction reaction) { manager.reaction.Invoke(*group, reaction); }
    /// The reports since the last call.
    TrackerLog Take() {
        TrackerLog taken;
        // The swap leaves the log empty, so a report is never seen by two expectations.
        taken.swap(log);
        return taken;
    }

    SteppedClock clock{kQuarter};
    TestCustomerManager manager;
    std::unique_ptr<ICustomerGroupModel> group;
    std::unique_ptr<ITrackerManagerModel> trackers;
    TrackerLog log;
};

TEST_F(StageTrackersTest, ASixtySecondLimitReportsEachWholeSecondAndFinishesAfterReporting0) {
    Load(60, 12);
    IStageConstraintManagerModel& limit = trackers->ConstraintManager();
    limit.StartTracking();
    // That step takes a quarter second, leaving 59.75, which is reported rounded up as 60. With
    // the next four frames 58.75 is left, reported as 59.
    EXPECT_EQ(Take(), TrackerLog{"60"}) << "the first step runs inside StartTracking";
    EXPECT_EQ(limit.ActiveConstraintType(), StageConstraintType::TimeDuration);

    Frames(4);
    EXPECT_EQ(Take(), TrackerLog{"59"});

    // These 234 frames, the 4 before and the step inside StartTracking make 239 steps, or 59.75
    // seconds. A quarter second is left, which still reads as 1.
    Frames(4 * 58 + 2);
    TrackerLog seconds;
    for (int left = 58; left >= 1; --left)
        seconds.push_back(std::to_string(left));
    EXPECT_EQ(Take(), seconds) << "nothing is left only on the frame that ends the sixtieth second";
    // The 240th step: 240 times 0.25 is exactly 60 seconds. A frame length that binary floats
    // can't hold exactly could drift past this frame.
    Frames(1);
    EXPECT_EQ(Take(), (TrackerLog{"0", "finished"}));
    Frames(20);
    EXPECT_TRUE(Take().empty()) << "a finished countdown stops itself";
    EXPECT_EQ(limit.ConstraintProgress(), 0);
}

TEST_F(StageTrackersTest, ATimeLimitCountsItsGroupCapAndReportsItsEndAtEveryLaterGroup) {
    struct Case {
        int clientAmount;
        std::vector<TrackerLog> perGroup;
    };
    // With a cap of 2 the first group passes silently and the second and third each raise the
    // event. With a cap of 0 the first group already does.
    const std::vector<Case> cases{
        {2, {{}, {"customers finished"}, {"customers finished"}}},
        {0, {{"customers finished"}, {"customers finished"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientAmount);
        Load(60, c.clientAmount);
        trackers->ConstraintManager().StartTracking();
        // Drops the report made inside StartTracking, so the groups' reports stand alone.
        Take();
        for (const TrackerLog& expected : c.perGroup) {
            GroupEnters();
            EXPECT_EQ(Take(), expected);
        }
        trackers->ConstraintManager().StopTracking();
    }
}

TEST_F(StageTrackersTest, ANegativeStageTimeEndsItsCountdownSilentlyAndLeavesTheGroupCap) {
    // The time is negative rather than zero, so this is still a countdown and not a group limit:
    // the group that enters below logs no progress number, just the end of the cap of 1.
    Load(-5, 1);
    trackers->ConstraintManager().StartTracking();
    Frames(8);
    EXPECT_TRUE(Take().empty());
    GroupEnters();
    EXPECT_EQ(Take(), TrackerLog{"customers finished"});
}

TEST_F(StageTrackersTest, AGroupLimitCountsDownAsGroupsEnterAndFinishesAtTheLast) {
    // A stage time of 0 selects the group limit.
    Load(0, 5);
    IStageConstraintManagerModel& limit = trackers->ConstraintManager();
    limit.StartTracking();
    EXPECT_EQ(limit.ActiveConstraintType(), StageConstraintType::CustomersSpawned);
    EXPECT_EQ(Take(), TrackerLog{"5"});
    for (int left = 4; left >= 1; --left) {
        GroupEnters();
        EXPECT_EQ(Take(), TrackerLog{std::to_string(left)});
    }
    GroupEnters();
    // The last group raises three events in a fixed order: the progress, the end of the groups,
    // then the end of the limit. A listener to either end event therefore finds the progress
    // already at 0.
    EXPECT_EQ(Take(), (TrackerLog{"0", "customers finished", "finished"}));
    GroupEnters();
    Frames(8);
    EXPECT_TRUE(Take().empty()) << "a finished limit stops listening";
    EXPECT_EQ(limit.ConstraintProgress(), 0);

    limit.StartTracking();
    EXPECT_EQ(Take(), TrackerLog{"5"}) << "a new start makes a fresh tracker of the loaded limit";
    limit.StopTracking();
    EXPECT_EQ(limit.ConstraintProgress(), 0) << "no tracker is active after a stop";
    GroupEnters();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StageTrackersTest, AContinuedStageAllowsTheCeilingOfItsShareOfTheGroupsSpawned) {
    struct Case {
        int spawned;
        float share;
        int allowed;
    };
    // The share is rounded up: 7 at 0.5 is 3.5 and gives 4, and 3 at 0.1 is 0.3 and gives 1. The
    // case of 10 at 0.3 guards the precision: 0.3f lies slightly above 0.3, so a product kept in
    // double would exceed 3 and round up to 4.
    const std::vector<Case> cases{{7, 0.5f, 4}, {3, 0.5f, 2}, {10, 0.3f, 3}, {3, 0.1f, 1},
                                  {5, 1.0f, 5}, {0, 0.5f, 0}, {4, 0.0f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StageConstraintManagerModel::ContinuedCustomerCount(c.spawned, c.share), c.allowed)
            << c.spawned << " spawned, share " << c.share;
    }
}

TEST_F(StageTrackersTest, AContinuedTimeStageIsLimitedByGroupsAndItsClockNoLongerRuns) {
    Load(60, 12);
    IStageConstraintManagerModel& limit = trackers->ConstraintManager();
    limit.StartTracking();
    Frames(8);
    Take();

    // Half of 7 groups rounds up to 4, and that count replaces the 60 second limit while it is
    // still running.
    limit.ContinueStage(StageConstraintManagerModel::ContinuedCustomerCount(7, 0.5f),
                        StageConstraintType::CustomersSpawned);
    EXPECT_EQ(limit.ActiveConstraintType(), StageConstraintType::CustomersSpawned);
    EXPECT_EQ(Take(), TrackerLog{"4"});
    // Two seconds pass, enough for the old countdown to report twice if it were still being
    // stepped.
    Frames(8);
    EXPECT_TRUE(Take().empty()) << "the old countdown was dropped";
    for (int i = 0; i < 3; ++i)
        GroupEnters();
    EXPECT_EQ(Take(), (TrackerLog{"3", "2", "1"}));
    GroupEnters();
    EXPECT_EQ(Take(), (TrackerLog{"0", "customers finished", "finished"}));

    // A count of 0 waits for a group before it finishes. That group then reports 0 again rather
    // than -1, so the count does not fall below zero.
    limit.ContinueStage(0, StageConstraintType::CustomersSpawned);
    EXPECT_EQ(Take(), TrackerLog{"0"}) << "a continue with no groups reports 0 without finishing";
    GroupEnters();
    EXPECT_EQ(Take(), (TrackerLog{"0", "customers finished", "finished"}));

    limit.StartTracking();
    EXPECT_EQ(Take(), TrackerLog{"0"}) << "a restart keeps the continued type and count, and the stage time";
}

TEST_F(StageTrackersTest, StoppingTheLimitFromItsOwnFinishLeavesNothingRunning) {
    // The stage manager stops the trackers inside the limit's finish event.
    trackers->ConstraintManager().OnConstraintFinished().Add(
        [this] { trackers->ConstraintManager().StopTracking(); });
    // The first step runs in StartTracking, so the second ends on the third of the four frames
    // below. The fourth already runs after the stop.
    Load(1, 3);
    trackers->ConstraintManager().StartTracking();
    Frames(4);
    EXPECT_EQ(Take(), (TrackerLog{"1", "0", "finished"}));
    // Nothing is checked right here, but a report from these frames would stay in the log and
    // spoil the next exact comparison.
    Frames(4);

    Load(0, 1);
    trackers->ConstraintManager().StartTracking();
    GroupEnters();
    EXPECT_EQ(Take(), (TrackerLog{"1", "0", "customers finished", "finished"}));
    EXPECT_EQ(trackers->ConstraintManager().ConstraintProgress(), 0);
    GroupEnters();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StageTrackersTest, ALimitTypeWithoutATrackerIsRefusedByName) {
    IStageConstraintManagerModel& limit = trackers->ConstraintManager();
    try {
        // The exception has to come out of this call. FAIL() records a failure and returns from
        // the test if it does not.
        limit.ContinueStage(3, StageConstraintType::None);
        FAIL() << "no tracker exists for None";
    } catch (const Quorvane::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid stage constraint id. Constraint: None");
    }
    // The refused continue leaves no tracker active, which reads as 0.
    EXPECT_EQ(limit.ConstraintProgress(), 0);
}

TEST_F(StageTrackersTest, TheObjectiveCountsServedGroupsOrEveryPaymentAsItsGoalSays) {
    IStageObjectiveTrackerModel& objective = trackers->ObjectiveTracker();
    TrackerLog reports;
    // This listener holds a local by reference while the trackers live on until TearDown, so the
    // event must not be raised after the test body ends.
    objective.OnObjectiveProgress().Add(
        [&] { reports.push_back(std::to_string(objective.ObjectiveProgress())); });

    objective.StartTracking(StageGoalType::ServeCustomer);
    Leaves(CustomerReaction::Positive);
    Leaves(CustomerReaction::Angry);
    Pay(8);
    Leaves(CustomerReaction::Positive);
    EXPECT_EQ(reports, (TrackerLog{"0", "1", "2"})) << "only groups leaving served count";

    reports.clear();
    // Starting again with another goal begins from 0 and reports it at once. The payments then
    // give 8, 8 + 0 = 8 and 8 - 3 = 5, and the group that leaves served adds nothing.
    objective.StartTracking(StageGoalType::CollectMoney);
    Pay(8);
    Leaves(CustomerReaction::Positive);
    Pay(0);
    Pay(-3);
    EXPECT_EQ(reports, (TrackerLog{"0", "8", "8", "5"}))
        << "every payment counts as it comes, without a floor";

    objective.StopTracking();
    // Paid while stopped, so it is lost: the progress stays at 5, and the payment after the
    // continue makes 9. Counting this one too, or the next one twice, would give 13.
    Pay(4);
    objective.ContinueTracking(StageGoalType::CollectMoney);
    Pay(4);
    EXPECT_EQ(objective.ObjectiveProgress(), 9)
        << "a continue keeps the progress and counts each payment once";
}

TEST_F(StageTrackersTest, AnUnknownGoalTypeIsRefusedByNameAndLeavesTheObjectiveDeaf) {
    IStageObjectiveTrackerModel& objective = trackers->ObjectiveTracker();
    objective.StartTracking(StageGoalType::CollectMoney);
    Pay(3);
    try {
        // The cast makes a value outside the named goal types. Since it has no name, the message
        // carries its number.
        objective.ContinueTracking(static_cast<StageGoalType>(7));
        FAIL() << "7 is no goal type";
    } catch (const Quorvane::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid stage objective id. Objective: 7");
    }
    // Neither event counts any more, so the old money goal was unhooked before the refusal. Its
    // progress of 3 is kept.
    Pay(3);
    Leaves(CustomerReaction::Positive);
    EXPECT_EQ(objective.ObjectiveProgress(), 3);
}

TEST_F(StageTrackersTest, TheMoneySumsPaymentsOfACoinOrMoreAndKeepsItThroughAContinue) {
    IStageMoneyTrackerModel& money = trackers->MoneyTracker();
    int changes = 0;
    money.OnMoneyChange().Add([&] { ++changes; });
    money.StartTracking();
    Pay(120);
    // Amounts below one coin are skipped altogether, unlike in the money objective, where -3
    // lowers the progress.
    Pay(0);
    Pay(-5);
    EXPECT_EQ(money.Money(), 120);
    EXPECT_EQ(changes, 1) << "ignored payments raise nothing";
    EXPECT_TRUE(money.HasMoney());

    money.StopTracking();
    Pay(10);
    money.ContinueTracking();
    // The second continue must not subscribe again. With a double subscription the 80 would count
    // twice and give 280 instead of 200.
    money.ContinueTracking();
    Pay(80);
    EXPECT_EQ(money.Money(), 200) << "a continue counts on, each payment once";

    money.StartTracking();
    EXPECT_EQ(money.Money(), 0);
    EXPECT_FALSE(money.HasMoney());

    // The tracker was started just above and is listening, so the silence after this comes from
    // Dispose and not from an earlier stop.
    trackers->Dispose();
    Pay(7);
    EXPECT_EQ(money.Money(), 0) << "a disposed tracker hears no payment";
}

}  // namespace
