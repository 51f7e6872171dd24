/*
 * Follows a customer group model from the queue to its departure and checks its patience, states,
 * reward, reports and disposal. Queued makes a group standing in line; AssignTable, CollectOrder,
 * ReceiveOrder and CompleteServeSequence then take it through deciding, ordering, eating and
 * leaving. Time passes when a test runs frames or seconds, 60 frames to the second, while many
 * transitions happen inside the call itself. Settings are changed before Queued, so that the group
 * is made with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "floor/groups/CustomerGroupModel.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/GroupTestSupport.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/counter/ApplianceModelFactory.h"

namespace {

using namespace FloorTesting;

class CustomerGroupTest : public GroupModelsTest {
protected:
    // The second value is the deciding time in seconds. At zero a seated group can order at once,
    // so most tests need no wait.
    CustomerGroupTest() { balance = GeneralBalanceSettings(5, 0.0f); }
    void SetUp() override {
        FloorTest::SetUp();
        SetUpOrders(2, 1, {OrderProductId::Product5, OrderProductId::Product6});
        for (int i = 0; i < 3; ++i) {
            // Three places in line and three chairs cover the largest group used here, which has
            // three customers.
            line.push_back(std::make_unique<TestSlot>(Engine::Vector3{static_cast<float>(i), 0, -5}));
            chairs.push_back(std::make_unique<TestSlot>(Engine::Vector3{static_cast<float>(i), 0, 5}));
        }
    }
    void TearDown() override {
        // The group goes before the base class takes down the managers it works with.
        group.reset();
        GroupModelsTest::TearDown();
    }
    // The list holds plain pointers into the fixture's slots, which have to outlive the group that
    // uses them.
    static ICustomerGroupModel::Slots Slots(const std::vector<std::unique_ptr<TestSlot>>& slots) {
        ICustomerGroupModel::Slots list;
        for (const auto& s : slots)
            list.push_back(s.get());
        return list;
    }
    /// A group of `size` walked into the line.
    ICustomerGroupModel& Queued(int size = 2, int menu = 1, int counter = 0,
                                MatchColor color = MatchColor::Neutral) {
        // The previous group is destroyed here, so a reference from an earlier call is dead
        // afterwards. Clearing the movers as well leaves ArriveAll with just the new group's walk
        // to finish.
        group.reset();
        customers.movers.clear();
        group = GroupFactory().Create(color, 4);
        // Size and dishes are given before Initialize, and the walk starts after it.
        group->SetGroupSize(size);
        group->SetNumberOfDishes(menu, counter);
        group->Initialize(Slots(line));
        group->MoveToQueuePosition(Slots(line));
        customers.ArriveAll();
        return *group;
    }
    /// Seats the group, takes its order and hands over its first dish, which sets off to the table.
    IOrderModel* DishOnItsWay(ICustomerGroupModel& g) {
        g.AssignTable(Slots(chairs), MatchColor::Neutral);
        // Legal straight after seating only because the deciding time is zero; with a longer one
        // the group would still be deciding and this would throw.
        g.CollectOrder();
        IOrderModel* dish = g.SelectedOrders().front();
        EXPECT_TRUE(g.ReceiveOrder(*dish));
        // The dish flies for 0.1 seconds, so it is still in the air when this returns; a test that
        // needs it landed runs 10 frames, about 0.17 seconds.
        dish->MoveTo({0, 1, 5}, 0.1f);
        return dish;
    }
    /// Seated and served its one dish at once, then paid.
    int ServeAndPay(ICustomerGroupModel& g) {
        IOrderModel* dish = g.SelectedOrders().front();
        EXPECT_TRUE(g.ReceiveOrder(*dish));
        dish->MoveTo({0, 1, 5}, 0.1f);
        Frames(10);
        EXPECT_EQ(g.State(), CustomerGroupState::Eating);
        // Stays at -1 when no reward is granted, which no expected payment equals.
        int paid = -1;
        g.OnRewardGranted().Add([&](int reward) { paid = reward; });
        // The reward is raised within this call, so `paid` is set before the return.
        g.CompleteServeSequence();
        return paid;
    }

    std::vector<std::unique_ptr<TestSlot>> line;
    std::vector<std::unique_ptr<TestSlot>> chairs;
    // Declared after the slots it points to, so it is also destroyed before them.
    std::unique_ptr<ICustomerGroupModel> group;
};

TEST_F(CustomerGroupTest, TheRewardIsTheDishesTimesTheGradeOfTheRemainingPatienceRoundedUp) {
    struct Case {
        const char* name;
        std::vector<ThresholdSettings> thresholds;
        MatchColor table;
        float waitBeforeServing;
        int paid;
    };
    const std::vector<ThresholdSettings> grades = TestFastServiceSettings().thresholds;
    // In the last case the lower threshold is 0.5, and eight seconds of waiting bring the patience
    // below it; the group still pays by that lowest grade instead of getting no grade at all.
    const std::vector<Case> cases = {
        {"a colour match keeps the best grade", grades, MatchColor::Red, 0.0f, 11},
        {"little patience left", grades, MatchColor::Neutral, 8.0f, 7},
        {"below every grade takes the lowest",
         {{ServiceQuality::Wonderful, 1.0f, 1.5f}, {ServiceQuality::Good, 0.5f, 1.2f}},
         MatchColor::Neutral,
         8.0f,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fastService.thresholds = c.thresholds;
        ICustomerGroupModel& g = Queued(2, 1, 0, MatchColor::Red);
        g.AssignTable(Slots(chairs), c.table);
        g.CollectOrder();
        Seconds(c.waitBeforeServing);
        EXPECT_EQ(ServeAndPay(g), c.paid);
        EXPECT_EQ(g.State(), CustomerGroupState::Leaving);
        // Drops what the order manager still holds, so the next case starts without old orders.
        orders->Clear();
    }
}

TEST_F(CustomerGroupTest, ADecidingTimeOfZeroMakesTheOrderAvailableInsideAssignTable) {
    ICustomerGroupModel& g = Queued();
    // No frame runs between this call and the checks, so a caller must expect the whole change of
    // state before AssignTable returns.
    g.AssignTable(Slots(chairs), MatchColor::Neutral);
    EXPECT_EQ(g.State(), CustomerGroupState::OrderAvailable);
    EXPECT_EQ(g.RemainingOrders(), 1);
    EXPECT_EQ(analyticsManager.events.front().name, "customer_placed");
    EXPECT_EQ(analyticsManager.events.front().parameters.at("matched"), "true");  // neutral at neutral
    // This is the second argument of Create, not the model's own Id().
    EXPECT_EQ(analyticsManager.events.front().parameters.at("group_id"), "4");
}

TEST_F(CustomerGroupTest, AGroupDecidesForTheDecisionTime) {
    balance = GeneralBalanceSettings(5, 2.0f);
    ICustomerGroupModel& g = Queued();
    g.AssignTable(Slots(chairs), MatchColor::Neutral);
    EXPECT_EQ(g.State(), CustomerGroupState::Deciding);
    // The two waits end at 1.95 and 2.05 seconds, on either side of the 2-second limit with room
    // for a few frames of 1/60.
    Seconds(1.95f);
    EXPECT_EQ(g.State(), CustomerGroupState::Deciding);
    Seconds(0.1f);
    EXPECT_EQ(g.State(), CustomerGroupState::OrderAvailable);
}

TEST_F(CustomerGroupTest, ALockSetBeforeTheLineGraceEndsKeepsThePatienceAboveItsFloorForEver) {
    groupSettings = CustomerGroupSettings(0.5f, 2.0f, 0);
    ICustomerGroupModel& g = Queued();
    // The sign is dropped: -0.75 reads back as 0.75. The lock is taken before any frame has run,
    // which is what lets it hold the patience up here.
    g.LockCooldown(-0.75f);
    EXPECT_FLOAT_EQ(g.CooldownLockedTime(), 0.75f);
    float lowest = g.RemainingCooldown();
    int reactions = 0;
    g.OnReaction().Add([&](ICustomerGroupModel&, CustomerReaction) { ++reactions; });
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // The lowest value of all 600 frames, ten seconds, is kept, since a brief dip would not
        // show in the final value.
        lowest = std::min(lowest, g.RemainingCooldown());
    }
    EXPECT_GE(lowest, 1.5f);
    EXPECT_EQ(reactions, 0);
    EXPECT_FALSE(g.IsAngry());
}

TEST_F(CustomerGroupTest, AnExpiredCountdownUnderALockEndsInAngerOneFrameAfterTheUnlock) {
    groupSettings = CustomerGroupSettings(0.0f, 1.0f, 0);
    ICustomerGroupModel& g = Queued();
    Frames(2);  // the patience drains
    // Unlike the test before, the countdown is already running, so the lock lets the patience
    // reach zero and holds back just the anger.
    g.LockCooldown(0.75f);
    Seconds(3);
    EXPECT_FLOAT_EQ(g.RemainingCooldown(), 0.0f);  // a lock taken mid-countdown does not raise its floor
    EXPECT_FALSE(g.IsAngry());
    g.UnlockCooldown();
    // Unlocking does not itself make the group angry; the countdown notices on its next frame, so
    // no reaction is raised inside the caller's unlock.
    EXPECT_FALSE(g.IsAngry());
    Frames(1);
    EXPECT_TRUE(g.IsAngry());
}

TEST_F(CustomerGroupTest, AnAngryGroupReportsItsStateAndLeavesOneSecondLater) {
    groupSettings = CustomerGroupSettings(0.0f, 1.0f, 0);
    ICustomerGroupModel& g = Queued(3);
    int angryAt = -1, leavingAt = -1, frame = 0;
    // The handlers capture the loop counter by reference, so they record the frame in which they
    // ran.
    g.OnReaction().Add([&](ICustomerGroupModel&, CustomerReaction r) {
        EXPECT_EQ(r, CustomerReaction::Angry);
        angryAt = frame;
    });
    g.OnAngryLeaving().Add([&](ICustomerGroupModel&) { leavingAt = frame; });
    // The limit of 200 frames ends the loop if the group stays; one second of patience and one of
    // delay need about 120.
    for (frame = 1; frame <= 200 && leavingAt < 0; ++frame)
        Frames(1);
    ASSERT_GE(angryAt, 0);
    EXPECT_NEAR(leavingAt - angryAt, 60, 1);
    // Anger is a flag beside the state: the group is still in Queue, and so the report gives its
    // type as "line".
    EXPECT_EQ(g.State(), CustomerGroupState::Queue);
    const auto& left = analyticsManager.events.back();
    EXPECT_EQ(left.name, "customer_left");
    EXPECT_EQ(left.parameters.at("type"), "line");
    EXPECT_EQ(left.parameters.at("group_size"), "3");
}

TEST_F(CustomerGroupTest, AGroupOrderingOnlyCounterItemsSkipsTheWaiter) {
    balance = GeneralBalanceSettings(5, 0.5f);
    ICustomerGroupModel& g = Queued(2, 0, 2);
    std::vector<std::string> events;
    g.OnStateChange().Add([&](CustomerGroupState s) { events.push_back(ToString(s)); });
    // Updates come in long runs, so neighbouring ones are folded into a single entry to keep the
    // sequence comparable.
    g.OnCooldownUpdate().Add([&](float, float) {
        if (events.empty() || events.back() != "update")
            events.push_back("update");
    });
    g.OnCooldownStart().Add([&] { events.push_back("start"); });
    g.OnStartWaitingOrderState().Add([&] { events.push_back("waiting"); });
    g.OnCollectOrderSkipped().Add([&] { events.push_back("skipped"); });
    g.OnStartOrderAvailableState().Add([&] { events.push_back("available"); });
    g.AssignTable(Slots(chairs), MatchColor::Neutral);
    Seconds(0.6f);
    // Entries from the deciding phase are cut off; the comparison runs from the change to
    // OrderAvailable up to the later "available" event.
    auto from = std::find(events.begin(), events.end(), "OrderAvailable");
    ASSERT_NE(from, events.end());
    auto to = std::find(from, events.end(), "available");
    ASSERT_NE(to, events.end());
    // The state has already moved on to WaitingOrder when "available" is raised, so a listener to
    // that event must not assume the state is still OrderAvailable.
    EXPECT_EQ(std::vector<std::string>(from, to + 1),
              (std::vector<std::string>{"OrderAvailable", "WaitingOrder", "update", "start", "waiting",
                                        "skipped", "available"}));
    EXPECT_EQ(g.RemainingOrders(), 2);
    EXPECT_EQ(analyticsManager.Names().back(), "order_taken");
}

TEST_F(CustomerGroupTest, ACounterItemTheStageDoesNotOfferIsSkippedWithAWarning) {
    orders->NewStageSetup(0, 1);
    ICustomerGroupModel& g = Queued(2, 1, 1);
    // Capturing starts after the group is queued, so the single warning counted comes from seating
    // it.
    Testing::LogCapture logs;
    g.AssignTable(Slots(chairs), MatchColor::Neutral);
    // Of one menu dish and one counter item the dish is left, and the group can still order it.
    EXPECT_EQ(g.RemainingOrders(), 1);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(g.State(), CustomerGroupState::OrderAvailable);
}

TEST_F(CustomerGroupTest, AServeBonusStopsAtFullPatienceUnlessAMatchLiftedItAbove) {
    struct Case {
        MatchColor table;
        float expected;
    };
    // The blue group at a blue table stands at 14.5 after the serving, above the full 10; capping
    // every bonus at 10 would take away what the match gave.
    for (const Case c : {Case{MatchColor::Neutral, 10.0f}, Case{MatchColor::Blue, 14.5f}}) {
        // Two dishes, so the first one served does not complete the order.
        ICustomerGroupModel& g = Queued(1, 2, 0, MatchColor::Blue);
        g.AssignTable(Slots(chairs), c.table);
        g.CollectOrder();
        IOrderModel* first = g.SelectedOrders().front();
        g.ReceiveOrder(*first);
        EXPECT_NEAR(g.RemainingCooldown(), c.expected, 0.05f);
        orders->Clear();
    }
}

TEST_F(CustomerGroupTest, StateErrorsNameTheOperationAndTheExpectedStates) {
    ICustomerGroupModel& g = Queued();
    try {
        g.CollectOrder();
        FAIL();
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can only Collect Order when state is OrderAvailable");
    }
    // The group never chose this dish, yet the error is about the state, so the state is checked
    // before the dish is.
    IOrderModel& dish = orders->AddOrder();
    try {
        g.ReceiveOrder(dish);
        FAIL();
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Can only Receive Order when state is one of WaitingOrder, Eating, OrderIncoming");
    }
}

TEST_F(CustomerGroupTest, AGroupDisposedInsideItsOwnReactionFinishesLeaving) {
    ICustomerGroupModel& g = Queued();
    DishOnItsWay(g);
    Frames(10);
    std::vector<CustomerGroupState> states;
    // Dispose runs in the middle of CompleteServeSequence. The rest of that call must still work
    // on a disposed group and reach Leaving once.
    g.OnReaction().Add([&](ICustomerGroupModel& self, CustomerReaction) { self.Dispose(); });
    g.OnStateChange().Add([&](CustomerGroupState s) { states.push_back(s); });
    g.CompleteServeSequence();
    EXPECT_EQ(states, (std::vector<CustomerGroupState>{CustomerGroupState::Leaving}));
    EXPECT_EQ(g.State(), CustomerGroupState::Leaving);
    EXPECT_FALSE(g.IsCooldownRoutineRunning());
}

TEST_F(CustomerGroupTest, AGroupDisposedInsideItsAngerStartsNoAngryDelay) {
    groupSettings = CustomerGroupSettings(0.0f, 0.5f, 0);
    ICustomerGroupModel& g = Queued();
    int leaving = 0;
    g.OnReaction().Add([&](ICustomerGroupModel& self, CustomerReaction) { self.Dispose(); });
    g.OnAngryLeaving().Add([&](ICustomerGroupModel&) { ++leaving; });
    // The anger comes after half a second and the departure would follow a second later, so three
    // seconds would be enough to show it.
    Seconds(3);
    EXPECT_TRUE(g.IsAngry());
    EXPECT_EQ(leaving, 0);
    EXPECT_FALSE(g.IsCooldownRoutineRunning());
}

TEST_F(CustomerGroupTest, ADishLandingAfterItsGroupWasDisposedStaysWithTheOrderManager) {
    ICustomerGroupModel& g = Queued();
    IOrderModel* dish = DishOnItsWay(g);
    // The dish is still flying. When it lands, the disposed group neither changes its state nor
    // takes the dish, which remains listed in the order manager.
    g.Dispose();
    Frames(10);
    EXPECT_EQ(g.State(), CustomerGroupState::OrderIncoming);
    EXPECT_EQ(orders->Orders(), (std::vector<IOrderModel*>{dish}));
}

TEST_F(CustomerGroupTest, TheDumpListsTheGroupsValuesOnePerLine) {
    ICustomerGroupModel& g = Queued(2);
    EXPECT_EQ(g.GetDump(),
              "Id: " + std::to_string(g.Id()) +
                  "\nGroupSize: 2\nState: Queue\nRemainingOrders: 0\nInteractable: True\n"
                  "DecidingStateLocked: False\nIsCooldownRoutineRunning: True\nCooldownLockedTime: 0\n"
                  "RemainingCooldown: 10\nCooldownRoutine.IsRunning: True\n"
                  "CooldownRoutine.IsRunnerSet: True\n");
}

// The id counter belongs to the process, so this case runs in a fresh one of its own.
TEST_F(CustomerGroupTest, IdsCountFromZeroAcrossEveryFactoryOfTheProcess) {
    // The threadsafe style starts the test program anew for the child, so the counter begins at 0;
    // a plain fork would inherit the count reached so far.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto first = GroupFactory();
            auto second = GroupFactory();
            auto a = first.Create(MatchColor::Red, 0);
            auto b = second.Create(MatchColor::Red, 0);
            auto c = first.Create(MatchColor::Red, 1);
            // Without unwinding: the leak check must not run in the child.
            std::_Exit(a->Id() == 0 && b->Id() == 1 && c->Id() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
