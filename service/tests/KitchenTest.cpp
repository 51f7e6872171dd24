/*
 * Runs whole dishes through a kitchen of real models and checks cooking speed, how waiting tickets
 * reach freed cooks, what stops a cook, and how stoves track levels. The tests share one path:
 * AddCook, then Open, which builds the manager and workshop over those cooks, then Incoming for a
 * dish and ToStove or Seconds to let time pass. Handlers are attached to model events before the
 * step that raises them, and what they record is compared afterwards. Tests with several cases
 * rebuild the fixture for each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Exceptions.h"
#include "service/tests/KitchenTestSupport.h"

namespace {

using namespace KitchenTesting;

// Game seconds from the start of cooking to the dish's completion, one frame of slack.
TEST_F(KitchenTest, ADishCooksAtTwoMinusTheLevelsMultiplierTimesTheRushFactorAndNotWhilePaused) {
    struct Case {
        const char* name;
        float multiplier;
        bool rush;
        bool paused;
        float expectedSeconds;  // < 0: not ready after 10 s
    };
    // The 3 s dish is divided by (2 - multiplier) times the rush factor: 3 / 1 = 3 s, 3 / 1.5 = 2
    // s, and 3 / (1 * 2) = 1.5 s in the rush.
    const std::vector<Case> cases = {{"multiplier 1", 1.0f, false, false, 3.0f},
                                     {"multiplier 0.5", 0.5f, false, false, 2.0f},
                                     {"multiplier 1 in a rush of 2", 1.0f, true, false, 1.5f},
                                     {"paused", 1.0f, false, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so the case first drops that kitchen and then
        // builds a new one; otherwise cooks and dishes of the previous case would still be there.
        TearDown();
        SetUp();
        AddCook(1, {1, c.multiplier});
        Open();
        if (c.rush)
            rush.started.Invoke();
        IOrderModel& dish = Incoming();
        float startedAt = -1;
        float readyAt = -1;
        std::vector<float> progress;
        cooks[0]->OnStartWork().Add([&] { startedAt = Quorvane::TimeProvider::Instance().Time(); });
        cooks[0]->OnOrderComplete().Add(
            [&](IWorkerModel&) { readyAt = Quorvane::TimeProvider::Instance().Time(); });
        dish.OnProgressChange().Add([&](float done, float) { progress.push_back(done); });
        ToStove();
        ASSERT_GE(startedAt, 0.0f);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), 0.0f) << "the first step adds nothing";
        // The pause comes after cooking began. ToStove ends roughly 0.1 s into the dish, so the
        // progress is small but need not be zero, hence the bound of 0.5 further down.
        if (c.paused)
            Engine::Time::SetTimeScale(0);
        Seconds(10);
        if (c.expectedSeconds < 0) {
            EXPECT_LT(readyAt, 0.0f);
            EXPECT_EQ(cooks[0]->State(), WorkerState::Working);
            EXPECT_LT(progress.back(), 0.5f);
            continue;
        }
        EXPECT_NEAR(readyAt - startedAt, c.expectedSeconds, 1.5f / 60.0f);
        EXPECT_EQ(cooks[0]->State(), WorkerState::OrderReady);
        EXPECT_TRUE(dish.Ready());
        EXPECT_TRUE(dish.Interactable());
    }
}

TEST_F(KitchenTest, ARushStartingOrEndingWhileADishCooksChangesItsSpeedFromTheNextStep) {
    AddCook(1, {1, 1});
    Open();
    IOrderModel& dish = Incoming();
    std::vector<float> progress;
    dish.OnProgressChange().Add([&](float done, float) { progress.push_back(done); });
    ToStove();
    Seconds(0.5f);
    // Progress is reported as seconds of cooking done, so the last two entries differ by one step:
    // 1/60 at normal speed, 1/30 in the rush of 2. The half second before the first call ensures
    // there are two entries to compare.
    auto lastStep = [&] { return progress[progress.size() - 1] - progress[progress.size() - 2]; };
    const float frame = lastStep();
    EXPECT_NEAR(frame, 1.0f / 60.0f, 1e-4f);
    rush.started.Invoke();
    Frames(1);
    EXPECT_NEAR(lastStep(), 2 * frame, 1e-4f);
    rush.ended.Invoke();
    Frames(1);
    EXPECT_NEAR(lastStep(), frame, 1e-4f);
}

TEST_F(KitchenTest, WithEveryHiredCookBusyLandedTicketsWaitAndEachFreedCookTakesExactlyOne) {
    AddCook(1);
    AddCook(1);
    AddCook(0);
    Open();
    IOrderModel& first = Incoming();
    IOrderModel& second = Incoming();
    IOrderModel& third = Incoming();
    IOrderModel& fourth = Incoming();
    // All four tickets travel together; the two hired cooks take the first two in order of arrival
    // and the others stay in the queue.
    ToStove();
    EXPECT_EQ(cooks[0]->ActiveOrder(), &first);
    EXPECT_EQ(cooks[1]->ActiveOrder(), &second);
    EXPECT_EQ(cooks[2]->ActiveOrder(), nullptr) << "a cook not hired takes nothing";
    Seconds(DISH_SECONDS + 0.2f);
    // Finished dishes keep their cooks busy until they are taken.
    EXPECT_EQ(manager->AvailableWorkers(), 0);
    EXPECT_EQ(queue->QueueTickets().size(), 2u);
    EXPECT_EQ(&queue->QueueTickets().front()->RegisteredOrder(), &third);

    // The later cook is freed first, so the third dish must go to it and not wait for cook 0. No
    // time passes before the checks: the hand-over happens inside CollectWorkerOrder.
    manager->CollectWorkerOrder(second);
    EXPECT_EQ(cooks[1]->ActiveOrder(), &third);
    EXPECT_EQ(cooks[1]->State(), WorkerState::Working);
    ASSERT_EQ(queue->QueueTickets().size(), 1u);
    EXPECT_EQ(&queue->QueueTickets().front()->RegisteredOrder(), &fourth);
    EXPECT_EQ(workshop->PendingOrders(), 1u);

    manager->CollectWorkerOrder(first);
    EXPECT_EQ(cooks[0]->ActiveOrder(), &fourth);
    EXPECT_TRUE(queue->QueueTickets().empty());
    EXPECT_EQ(workshop->PendingOrders(), 0u);
}

// Taking a finished dish, or resetting the cook, must stop the routine that cooked it, or it would go on
// feeding the next dish while that dish's ticket is still flying to the stove.
TEST_F(KitchenTest, ACookFreedOfItsDishStopsCookingSoTheNextDishGainsNothingBeforeItsTicketLands) {
    struct Case {
        const char* name;
        std::function<void(IOrderModel&)> free;
    };
    const std::vector<Case> cases = {
        {"taken inside the completion",
         [this](IOrderModel& dish) {
             // A waiter standing at the stove takes the dish as soon as it is ready.
             dish.OnProcessingEnded().Add([this, &dish] { manager->CollectWorkerOrder(dish); });
             Seconds(KitchenTest::DISH_SECONDS + 0.1f);
         }},
        {"reset while cooking", [this](IOrderModel&) {
             Seconds(1);
             cooks[0]->ResetWorker();
             manager->NewStageSetup();
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddCook(1, {1, 1});
        Open();
        IOrderModel& dish = Incoming();
        ToStove();
        c.free(dish);
        EXPECT_FALSE(cooks[0]->Cooking());
        EXPECT_EQ(cooks[0]->State(), WorkerState::Idle);

        IOrderModel& next = Incoming();
        std::vector<std::string> events;
        next.OnProgressChange().Add(
            [&](float done, float) { events.push_back(done == 0.0f ? "started" : "progress"); });
        // The cook already owns the next dish while its ticket flies, yet the dish must not be
        // processing. The two waits count on a flight from board to stove longer than 0.3 s and
        // shorter than 0.7 s; if MOVE_TO_WORKSTATION_DURATION leaves that range, they have to
        // change with it.
        Seconds(gameSpeed.MoveTicketToQueueDuration() + 0.3f);  // on its way to the stove
        EXPECT_EQ(cooks[0]->ActiveOrder(), &next);
        EXPECT_EQ(next.State(), OrderState::NotProcessing);
        EXPECT_TRUE(events.empty());
        Seconds(0.4f);
        ASSERT_FALSE(events.empty());
        // A routine left over from the first dish would have put a progress entry ahead of the
        // start, which reports 0.
        EXPECT_EQ(events.front(), "started");
        Seconds(DISH_SECONDS);
        EXPECT_TRUE(next.Ready());
    }
}

TEST_F(KitchenTest, AnOrderWhoseTicketIsOnItsWayCannotBeAddedAgain) {
    AddCook(1);
    Open();
    IOrderModel& dish = Incoming();
    try {
        workshop->OrderIncoming(table, dish);
        ADD_FAILURE() << "the second intake was accepted";
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Duplicate order added");
    }
    EXPECT_EQ(queue->MovingTickets().size(), 1u);
    ToStove();
    EXPECT_EQ(cooks[0]->ActiveOrder(), &dish);
}

TEST_F(KitchenTest, StovesFollowTheirCooksLevelAlsoAfterAFailedUpgrade) {
    WorkerModel& hired = AddCook(1, {1, 1});  // already at its highest level
    WorkerModel& notHired = AddCook(0, {1, 1});
    Open();
    ASSERT_EQ(manager->Workstations().size(), 2u);
    EXPECT_TRUE(manager->Workstations()[0]->Unlocked());
    EXPECT_FALSE(manager->Workstations()[1]->Unlocked());
    EXPECT_EQ(manager->UnlockedWorkers(), 1);

    std::vector<std::string> events;
    manager->Workstations()[0]->OnUpdateLevel().Add(
        [&](int level) { events.push_back("stove " + std::to_string(level)); });
    hired.OnActivated().Add([&](bool on) { events.push_back(on ? "activated" : "deactivated"); });
    // The upgrade fails at the top level, yet the stove level and the activation are still
    // published once each, so listeners end up with the current state.
    EXPECT_FALSE(hired.Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_EQ(events, (std::vector<std::string>{"stove 1", "activated"}));

    bool unlockedRaised = false;
    notHired.OnUnlocked().Add([&](IWorkerModel&) { unlockedRaised = true; });
    // From level 0 the upgrade hires the cook: its stove unlocks at once and it counts as
    // available, making two.
    EXPECT_TRUE(notHired.Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_TRUE(unlockedRaised);
    EXPECT_TRUE(manager->Workstations()[1]->Unlocked());
    EXPECT_EQ(manager->AvailableWorkers(), 2);
}

}  // namespace
