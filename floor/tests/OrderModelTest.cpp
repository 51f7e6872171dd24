/*
 * Checks a single order's life and then the manager and factories that create orders. An order
 * moves through NotProcessing, Processing, Processed, Ready and Collected, and a call in the wrong
 * state throws without changing it. The OrderModelTest cases feed cooking time by hand through
 * Process, while bounces and moves advance with engine frames. The OrderManagerTest cases set the
 * stage's limits with NewStageSetup before adding orders, then watch the manager's events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "foundation/providers/TimeProvider.h"
#include "service/counter/ApplianceModelFactory.h"

namespace {

using namespace FloorTesting;

class OrderModelTest : public FloorTest {
protected:
    // The test owns the returned order, but the order refers to the product and the host, which
    // must outlive it.
    std::unique_ptr<OrderModel> Make(IOrderProductModel& product, bool appliance = false) {
        return std::make_unique<OrderModel>(product, Quorvane::TimeProvider::Instance(), *host, appliance);
    }
    TestProducts products;
    // Cooks for 3 s. It refers to the entry inside products, so it has to be declared after it.
    // Its reward becomes 9 after one Upgrade.
    IOrderProductModel& soup = products.AddDish(Dish(OrderProductId::Product0, 3.0f, {0, 7, 9}));
};

TEST_F(OrderModelTest, AStepPastTheCookingTimeReportsItsOvershootAndFinishesTheDish) {
    auto order = Make(soup);
    std::vector<std::pair<float, float>> progress;
    std::vector<std::string> events;
    order->OnProgressChange().Add([&](float current, float total) { progress.emplace_back(current, total); });
    order->OnStateChange().Add([&](OrderState s) { events.push_back("state " + ToString(s)); });
    order->OnCompleted().Add([&] { events.push_back("completed"); });
    order->StartProcessing();
    order->Process(2.9f);
    order->Process(0.3f);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[1].first, 3.2f);
    EXPECT_FLOAT_EQ(progress[1].second, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"state Processing", "state Processed", "completed"}));
    order->EndProcessing();
    EXPECT_TRUE(order->Ready());
}

// Each case brings a fresh order into a state, makes one call that this state forbids, and checks
// both the message and that the state stayed.
TEST_F(OrderModelTest, OperationsInTheWrongStateFailWithTheirWordAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(OrderModel&)> prepare;
        std::function<void(OrderModel&)> act;
        const char* message;
        OrderState stays;
    };
    // In "finish without cooking" the step of 5 exceeds the 3 s cooking time, so the refusal comes
    // from the change to Processed, as its message shows.
    const std::vector<Case> cases = {
        {"second collect",
         [](OrderModel& o) { o.StartProcessing(), o.Process(3), o.EndProcessing(), o.Collect(); },
         [](OrderModel& o) { o.Collect(); }, "Can only Collected when state is Ready", OrderState::Collected},
        {"serve before collecting", [](OrderModel&) {}, [](OrderModel& o) { o.Serve(); },
         "Can only Serve when state is Collected", OrderState::NotProcessing},
        {"start twice", [](OrderModel& o) { o.StartProcessing(); },
         [](OrderModel& o) { o.StartProcessing(); }, "Can only Processing when state is NotProcessing",
         OrderState::Processing},
        {"finish without cooking", [](OrderModel&) {}, [](OrderModel& o) { o.Process(5); },
         "Can only Processed when state is Processing", OrderState::NotProcessing},
        {"end before finishing", [](OrderModel& o) { o.StartProcessing(); },
         [](OrderModel& o) { o.EndProcessing(); }, "Can only Ready when state is Processed",
         OrderState::Processing},
        {"destroy while cooking", [](OrderModel& o) { o.StartProcessing(); },
         [](OrderModel& o) { o.Destroy(); }, "Can only Destroy when state is Ready", OrderState::Processing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto order = Make(soup);
        c.prepare(*order);
        try {
            c.act(*order);
            ADD_FAILURE() << "no error";
        } catch (const Quorvane::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(order->State(), c.stays);
    }
}

// Serve requires Collected but does not leave it, so a repeated call is accepted and raises
// OnServed again. A listener that must act once has to guard against that itself.
TEST_F(OrderModelTest, ServingTwiceServesTwiceAndStaysCollected) {
    auto order = Make(soup);
    order->StartProcessing();
    order->Process(3);
    order->EndProcessing();
    order->Collect();
    int served = 0;
    order->OnServed().Add([&] { ++served; });
    order->Serve();
    order->Serve();
    EXPECT_EQ(served, 2);
    EXPECT_EQ(order->State(), OrderState::Collected);
}

// A dish that has not started is left alone, with no exception, and a cooking one jumps to
// Processed. A counter item is Ready without ever being started, and the call keeps it so.
TEST_F(OrderModelTest, ForceProcessFinishesOnlyADishThatCooks) {
    auto waiting = Make(soup);
    waiting->ForceProcess();
    EXPECT_EQ(waiting->State(), OrderState::NotProcessing);
    auto cooking = Make(soup);
    cooking->StartProcessing();
    cooking->ForceProcess();
    EXPECT_EQ(cooking->State(), OrderState::Processed);
    auto counterItem = Make(products.AddAppliance(OrderProductId::Product5), true);
    counterItem->ForceProcess();
    EXPECT_EQ(counterItem->State(), OrderState::Ready);
}

// Two seconds are 120 frames: 119 give no bounce, and two more leave room for rounding in the
// summed frame times.
TEST_F(OrderModelTest, AFinishedDishBouncesEveryTwoSecondsButNotWhileSelected) {
    auto order = Make(soup);
    int bounces = 0;
    order->OnBounce().Add([&] { ++bounces; });
    order->StartProcessing();
    order->Process(3);
    Frames(119);
    EXPECT_EQ(bounces, 0);
    Frames(2);
    EXPECT_EQ(bounces, 1);
    Frames(120);
    EXPECT_EQ(bounces, 2);
    // Selecting holds the bounce back but does not discard it. The wait is long over after 300
    // frames, so the first frame after Deselect bounces at once. Collecting the dish ends the
    // bouncing.
    order->Select();
    Frames(300);
    EXPECT_EQ(bounces, 2);
    order->Deselect();
    Frames(1);
    EXPECT_EQ(bounces, 3);
    order->EndProcessing();
    order->Collect();
    Frames(300);
    EXPECT_EQ(bounces, 3);
}

// A move of 0.1 s takes six frames, and its completion is reported one frame later: nothing after
// five frames, one arrival after seven. The position never steps backwards and ends exactly on the
// target.
TEST_F(OrderModelTest, AMoveEasesInAndArrivesExactlyOneFrameAfterItsLastStep) {
    auto order = Make(soup);
    order->SetPosition({0, 0, 0});
    std::vector<float> xs;
    int arrivals = 0, starts = 0;
    order->OnPositionChange().Add([&](Engine::Vector3 p) { xs.push_back(p.x); });
    order->OnMoveStarted().Add([&](IOrderModel&) {
        ++starts;
        EXPECT_EQ(xs.size(), 1u);  // the first eased step comes before the start event
    });
    order->OnMoveComplete().Add([&](IOrderModel&) { ++arrivals; });
    xs.clear();
    order->MoveTo({10, 0, 0}, 0.1f);
    Frames(5);
    EXPECT_EQ(arrivals, 0);
    Frames(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(order->Position().x, 10.0f);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i], xs[i - 1]);
    // A cosine ease-in: the first sixth of the time covers far less than a sixth of the way.
    EXPECT_LT(xs.front(), 10.0f / 6.0f);
}

// With the time scale at 0 no game time passes, so arrival cannot depend on elapsed time. A
// duration of zero must not be divided by either: 0 / 0 would make the position NaN.
TEST_F(OrderModelTest, AMoveWithoutDurationArrivesAtItsNextStepEvenWhilePaused) {
    auto order = Make(soup);
    int arrivals = 0;
    order->OnMoveComplete().Add([&](IOrderModel&) { ++arrivals; });
    Engine::Time::SetTimeScale(0);
    order->MoveTo({4, 0, 2}, 0.0f);
    EXPECT_FALSE(std::isnan(order->Position().x));
    Frames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(order->Position(), (Engine::Vector3{4, 0, 2}));
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

// The second move replaces the first after 30 of its 60 frames. Its target uses the x read from
// the order, because easing makes the distance covered differ from a plain half of 10. One arrival
// is reported, for the second target.
TEST_F(OrderModelTest, ASecondMoveStartsWhereTheFirstGotToAndOnlyItArrives) {
    auto order = Make(soup);
    std::vector<Engine::Vector3> arrivedAt;
    order->OnMoveComplete().Add([&](IOrderModel& o) { arrivedAt.push_back(o.Position()); });
    order->MoveTo({10, 0, 0}, 1.0f);
    Frames(30);
    const float halfway = order->Position().x;
    EXPECT_GT(halfway, 0.0f);
    order->MoveTo({halfway, 0, 5}, 0.1f);
    Frames(20);
    ASSERT_EQ(arrivedAt.size(), 1u);
    EXPECT_EQ(arrivedAt[0], (Engine::Vector3{halfway, 0, 5}));
}

// Before cooking starts, an upgrade raises no OnUpgrade, though Reward already reads the new
// level.
TEST_F(OrderModelTest, AnUpgradeReachesAnOrderOnlyOnceCookingStartedAndWhileItStandsStill) {
    auto order = Make(soup);
    int notices = 0;
    order->OnUpgrade().Add([&] { ++notices; });
    soup.Upgrade(UpgradableEntityRewardType::SoftCurrency);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(order->Reward(), 9);  // the reward follows the product's level at once
    order->StartProcessing();
    // No frame runs after this, so the order still counts as moving when the next upgrade comes,
    // and the notice is withheld even though cooking has started.
    order->MoveTo({1, 0, 0}, 1.0f);
    soup.Upgrade(UpgradableEntityRewardType::SoftCurrency);
    EXPECT_EQ(notices, 0);
}

// Three different coordinates show which axis is shifted: a dish's waiter stands 3 further along z
// and its tag 3 higher, while a counter item's waiter stands 2 further along x.
TEST_F(OrderModelTest, WaiterAndTagPositionsSitBesideTheOrder) {
    auto dish = Make(soup);
    dish->SetPosition({1, 2, 3});
    EXPECT_EQ(dish->GetWaiterPosition(), (Engine::Vector3{1, 2, 6}));
    EXPECT_EQ(dish->GetTagPosition(), (Engine::Vector3{1, 5, 3}));
    auto item = Make(products.AddAppliance(OrderProductId::Product6), true);
    item->SetPosition({1, 2, 3});
    EXPECT_EQ(item->GetWaiterPosition(), (Engine::Vector3{3, 2, 3}));
}

// Builds the manager over real factories. The manager holds references to both, so it is declared
// last and, in TearDown, freed before the engine ends.
class OrderManagerTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        random = std::make_unique<CyclingRandom>();
        orderFactory = std::make_unique<OrderModelFactory>(products, *host, *random);
        applianceFactory = std::make_unique<ApplianceModelFactory>(products, *host, analyticsManager);
        manager = std::make_unique<OrderManagerModel>(*orderFactory, *applianceFactory);
    }
    void TearDown() override {
        manager.reset();
        FloorTest::TearDown();
    }
    TestProducts products;
    TestAnalyticsManager analyticsManager;
    std::unique_ptr<CyclingRandom> random;
    std::unique_ptr<OrderModelFactory> orderFactory;
    std::unique_ptr<ApplianceModelFactory> applianceFactory;
    std::unique_ptr<OrderManagerModel> manager;
};

// Clear raises OnOrderRemoved for each order from the back of the list. The pointers are only
// compared afterwards, never followed, as the orders may be gone by then.
TEST_F(OrderManagerTest, ClearingRemovesTheOrdersLastAddedFirst) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& a = manager->AddOrder();
    IOrderModel& b = manager->AddOrder();
    IOrderModel& c = manager->AddOrder();
    std::vector<IOrderModel*> removed;
    manager->OnOrderRemoved().Add([&](IOrderModel& o) { removed.push_back(&o); });
    manager->Clear();
    EXPECT_EQ(removed, (std::vector<IOrderModel*>{&c, &b, &a}));
    EXPECT_TRUE(manager->Orders().empty());
}

// The manager looks the order up before it raises anything, so the second call throws and the
// count stays at 1.
TEST_F(OrderManagerTest, RemovingAnOrderTwiceFailsTheSecondTimeAndRaisesNothing) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}));
    manager->NewStageSetup(0, 1);
    IOrderModel& a = manager->AddOrder();
    int removals = 0;
    manager->OnOrderRemoved().Add([&](IOrderModel&) { ++removals; });
    manager->RemoveOrder(a);
    try {
        manager->RemoveOrder(a);
        FAIL();
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can only remove an existing OrderModel");
    }
    EXPECT_EQ(removals, 1);
}

// A tap on a dish that is not cooking, or on an untouched counter item, counts as invalid. The
// order raises its own event in both cases, but the manager passes on only the dish's.
TEST_F(OrderManagerTest, InvalidTapsOnDishesReachTheManagerButThoseOnCounterItemsDoNot) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}));
    products.AddAppliance(OrderProductId::Product5);
    manager->NewStageSetup(1, 1);
    int forwarded = 0;
    manager->OnOrderInvalidInteraction().Add([&](IOrderModel&) { ++forwarded; });
    IOrderModel& dish = manager->AddOrder();
    IOrderModel* item = manager->AddAppliance();
    // AddAppliance can return null, so the test stops here before dereferencing it.
    ASSERT_NE(item, nullptr);
    int itemInvalid = 0;
    item->OnInvalidInteraction().Add([&](IOrderModel&) { ++itemInvalid; });
    dish.Interact();
    item->Interact();
    EXPECT_EQ(forwarded, 1);
    EXPECT_EQ(itemInvalid, 1);
}

TEST_F(OrderManagerTest, InitialAppliancesAreOneItemOfEachOfferedProductInOrder) {
    products.AddAppliance(OrderProductId::Product5);
    products.AddAppliance(OrderProductId::Product6);
    products.AddAppliance(OrderProductId::Product7);
    products.AddAppliance(OrderProductId::Product8);
    // The first argument limits the counter products: 3 covers Product5 to Product7 and leaves
    // Product8 out, although it is on offer. The second limits the dishes, none here.
    manager->NewStageSetup(3, 0);
    std::vector<OrderProductId> announced;
    manager->OnOrderAdded().Add([&](IOrderModel& o) { announced.push_back(o.Product().Id()); });
    auto items = manager->AddInitialAppliances();
    const std::vector<OrderProductId> expected{OrderProductId::Product5, OrderProductId::Product6,
                                               OrderProductId::Product7};
    EXPECT_EQ(announced, expected);
    ASSERT_EQ(items.size(), 3u);
    for (IOrderModel* item : items) {
        EXPECT_TRUE(item->IsAppliance());
        EXPECT_TRUE(item->Ready());
    }
}

// Product5 exists, but the stage's counter limit is 0. AddAppliance then returns null and neither
// raises OnOrderAdded nor stores an order.
TEST_F(OrderManagerTest, AStageWithoutCounterProductsAddsNoCounterItem) {
    products.AddAppliance(OrderProductId::Product5);
    manager->NewStageSetup(0, 0);
    int added = 0;
    manager->OnOrderAdded().Add([&](IOrderModel&) { ++added; });
    EXPECT_EQ(manager->AddAppliance(), nullptr);
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(manager->Orders().empty());
}

// The menu is cut to its first products before locked ones are dropped. Of the first three,
// Product1 is locked, which leaves Product0 and Product2; it is not replaced by Product3.
TEST_F(OrderManagerTest, RandomDishesComeFromTheUnlockedOnesOfTheMenuOnly) {
    products.AddDish(Dish(OrderProductId::Product0, 1, {0, 5}), 1);
    products.AddDish(Dish(OrderProductId::Product1, 1, {0, 5}), 0);  // locked
    products.AddDish(Dish(OrderProductId::Product2, 1, {0, 5}), 1);
    products.AddDish(Dish(OrderProductId::Product3, 1, {0, 5}), 1);  // beyond the menu of 3
    std::set<OrderProductId> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(orderFactory->CreateRandom(3)->Product().Id());
    EXPECT_EQ(seen, (std::set<OrderProductId>{OrderProductId::Product0, OrderProductId::Product2}));
    // A menu size of 10 is above the four dishes present and simply means all of them, so the
    // three unlocked ones appear.
    std::set<OrderProductId> all;
    for (int i = 0; i < 80; ++i)
        all.insert(orderFactory->CreateRandom(10)->Product().Id());
    EXPECT_EQ(all.size(), 3u);
}

// The menu holds one dish, the locked Product3. The unlocked Product4 lies beyond it and is not
// used instead; the order falls back to Product3 and one error is logged.
TEST_F(OrderManagerTest, AMenuWithoutAnUnlockedDishLogsAnErrorAndOrdersItsFirstDish) {
    products.AddDish(Dish(OrderProductId::Product3, 1, {0, 5}), 0);
    products.AddDish(Dish(OrderProductId::Product4, 1, {0, 5}), 1);
    manager->NewStageSetup(0, 1);
    // Has to exist before AddOrder, which writes the log entry counted below.
    Testing::LogCapture logs;
    IOrderModel& order = manager->AddOrder();
    EXPECT_EQ(order.Product().Id(), OrderProductId::Product3);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
}

// The limit binds only the random choice: 0 gives null and 2 gives Product5 or Product6.
// CreateAppliance takes a product by its id and reaches Product7 as well, but throws for Product1,
// which is not on offer. Asking for four items when three exist throws instead of returning fewer.
TEST_F(OrderManagerTest, TheApplianceFactoryNeverPicksBeyondTheFirstProducts) {
    products.AddAppliance(OrderProductId::Product5);
    products.AddAppliance(OrderProductId::Product6);
    products.AddAppliance(OrderProductId::Product7);
    EXPECT_EQ(applianceFactory->CreateRandom(0), nullptr);
    std::set<OrderProductId> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(applianceFactory->CreateRandom(2)->Product().Id());
    EXPECT_EQ(seen, (std::set<OrderProductId>{OrderProductId::Product5, OrderProductId::Product6}));
    EXPECT_EQ(applianceFactory->CreateAppliance(OrderProductId::Product7)->Product().Id(),
              OrderProductId::Product7);
    EXPECT_THROW(applianceFactory->CreateAppliance(OrderProductId::Product1), Quorvane::ArgumentException);
    EXPECT_THROW(applianceFactory->CreateAllAppliancesAvailable(4), Quorvane::ArgumentOutOfRangeException);
}

}  // namespace
