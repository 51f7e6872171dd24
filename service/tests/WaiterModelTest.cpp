/*
 * Runs a real waiter model and its interaction handler by tapping tables, dishes, counter items
 * and the bin, then stepping frames until he stands still. A tap reaches the handler, which
 * refuses it or turns it into an action; accepted actions run one after another, and the waiter
 * walks, collects, serves or dumps. The fixture listens to both objects and records walks,
 * pickups, deliveries, toasts and the numbers of added and executed actions, which the tests
 * compare with exact lists. Since the fixture lives through a whole test, loops over cases carry
 * state from one pass to the next unless they clear it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "floor/navigation/AgentMover.h"
#include "floor/navigation/AgentMoverUpdater.h"
#include "floor/navigation/QuorNavMesh.h"
#include "floor/navigation/QuorNavMeshPath.h"
#include "floor/orders/OrderSlot.h"
#include "floor/tests/LineTestSupport.h"
#include "foundation/providers/TimeProvider.h"
#include "service/counter/ApplianceCounterModel.h"
#include "service/kitchen/TrashModel.h"
#include "service/tests/ComboTestDoubles.h"
#include "service/tests/WorkerTestDoubles.h"
#include "service/waiter/WaiterInteractionHandler.h"
#include "service/waiter/WaiterModel.h"
#include "ui/shell/ToastModel.h"

namespace {

using namespace FloorTesting;
using Engine::Vector3;
using ServiceTesting::TestWorkers;
using Strings = std::vector<std::string>;

/// Notes the tickets it is sent.
class TestKitchen final : public IWorkshopModel {
public:
    int DisplayableQueueSlots() const override { return 4; }
    // Nothing here needs the board, so code that starts asking for it fails loudly instead of
    // working on a made-up queue.
    IOrderQueueModel& OrderQueue() const override { throw std::logic_error("no board"); }
    IWorkerManagerModel& WorkerManager() const override { return workers; }
    void Initialize(MapId) override {}
    // Keeps the dish's address in order of arrival, so the list can be compared directly with a
    // group's selected orders.
    void OrderIncoming(ITableModel&, IOrderModel& order) override { tickets.push_back(&order); }
    void NewStageSetup() override {}
    void Clear() override {}
    void Dispose() override {}

    // Mutable because the const WorkerManager() has to hand out a non-const reference to it.
    mutable TestWorkers workers;
    std::vector<IOrderModel*> tickets;
};

/// A counter place at a fixed point.
class Place final : public IOrderTicketPivot {
public:
    explicit Place(Vector3 position) : position(position) {}
    Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::Identity(); }

private:
    Vector3 position;
};

/// Where the waiter stands at the bin.
constexpr Vector3 TrashPoint{8, 0, 2};

/// The waiter and his tap queue over real tables, groups and dishes, on an open floor 40 units wide.
class WaiterTest : public GroupTest {
protected:
    static constexpr Vector3 Start{0, 0, 0};

    void SetUp() override {
        GroupTest::SetUp();
        // A second dish type, so two groups may want different dishes.
        products.AddDish(Dish(OrderProductId::Product1, 1, {0, 9}));
        orders->NewStageSetup(1, 2);
        // The floor spans -20 to 20 on both axes, which takes in every table, stove, counter and
        // bin point used below.
        Engine::NavMesh::AddNavMeshData({0, {{-20, -20, 40, 40}}, {}});
        central->UpdateTables({TableStageSettings(4, MatchColor::Neutral),
                               TableStageSettings(4, MatchColor::Neutral),
                               TableStageSettings(4, MatchColor::Neutral)});
        for (ITableModel* table : central->Tables()) {
            // Ids 0, 1 and 2 give x = -8, 0 and 8. He stands at z = 8, two units in front of a
            // table at z = 10.
            const float x = static_cast<float>(table->Id()) * 8 - 8;
            table->SetPosition({x, 0, 10});
            table->SetFoodPosition({x, 1, 10});
            table->SetWaiterPosition({x, 0, 8});
            table->SetupSlots(places[static_cast<size_t>(table->Id())]);
        }
        // The bin itself is at z = 0; the taps pass TrashPoint, two units away, as the place he
        // walks to.
        trash.SetupPosition({8, 0, 0});
        counter = std::make_unique<ApplianceCounterModel>(slotFactory, *orders);
        counter->SetupSlots({&counterPlace});
        counter->NewStageSetup();
        updater = std::make_unique<AgentMoverUpdater>(*host);
        // The mover is built with the base walking speed, which speeds set later are measured
        // against.
        mover = std::make_unique<AgentMover>(gameSpeed.WaiterMoveSpeed(), 0.0f, *updater,
                                             Quorvane::TimeProvider::Instance(), *host);
        waiter = std::make_unique<WaiterModel>(toast, *mover, QuorNavMesh::Instance(), path, kitchen, *orders,
                                               *central, *counter, comboListener, notifier, sounds);
        // The initial position is where Clear() returns him to; the current one is set separately
        // so that he also begins there.
        waiter->SetInitialPosition(Start);
        waiter->SetPosition(Start);
        handler = std::make_unique<WaiterInteractionHandler>(trash, *waiter, kitchen, *orders, *central,
                                                             *counter, sounds);
        handler->Enable();
        // The listeners are attached last, so the records hold only what happens after the setup.
        toast.OnShowLocalizedMessage().Add(
            [this](const Vector3&, const std::string& term) { toasts.push_back(term); });
        handler->OnActionAdded().Add([this](const WaiterAction&) { ++added; });
        handler->OnActionExecuted().Add([this] { ++executed; });
        waiter->OnStartToMove().Add([this](Vector3 to) { walks.push_back(to); });
        waiter->OnFoodCollected().Add([this](IOrderModel& dish) { picked.push_back(&dish); });
        waiter->OnFoodDelivered().Add([this](IOrderModel& dish) { served.push_back(&dish); });
    }
    void TearDown() override {
        // Taken down in the reverse order of construction, because the handler refers to the
        // waiter, the waiter to the mover and the mover to the updater.
        handler.reset();
        waiter.reset();
        mover.reset();
        updater->Dispose();
        updater.reset();
        counter->Dispose();
        counter.reset();
        // The tables let go of their groups before the groups go.
        central->Dispose();
        seated.clear();
        GroupTest::TearDown();
    }

    ITableModel& Table(size_t id) const { return *central->Tables().at(id); }
    /// A walk ends within a tenth of its last corner.
    bool StandsAt(Vector3 point) const { return Vector3::Distance(waiter->Position(), point) < 0.1f; }
    /// Seats a group of two at the table; after the decision time it has ordered one dish.
    ICustomerGroupModel& Seat(size_t table) {
        // The number of groups seated so far is passed along, giving 0, 1, 2 and so on, so no two
        // groups in a test share it.
        seated.push_back(groupFactory->Create(MatchColor::Neutral, static_cast<int>(seated.size())));
        ICustomerGroupModel& group = *seated.back();
        group.SetGroupSize(2);
        group.SetNumberOfDishes(1, 0);
        // The group gets the same list of places that the table's slots were set up with, so the
        // two agree on where the guests sit.
        group.Initialize(places[table]);
        EXPECT_TRUE(Table(table).AssignCustomer(group));
        return group;
    }
    /// Seats a group and lets it decide.
    ICustomerGroupModel& Ordering(size_t table) {
        ICustomerGroupModel& group = Seat(table);
        // The extra 0.1 s takes the clock clearly past the decision, not just onto its boundary.
        Seconds(balance.DecisionTime() + 0.1f);
        EXPECT_EQ(Table(table).State(), TableState::OrderAvailable);
        return group;
    }
    /// Steps frames until the waiter stands still, for at most 20 s.
    void Walk() {
        // At 60 frames a second, 1200 frames are 20 s. Running out of frames is no failure in
        // itself; the checks that follow have to notice it. A waiter who is already idle gets only
        // the single frame after the loop.
        for (int i = 0; i < 1200 && waiter->State() != WaiterState::Idle; ++i)
            Frames(1);
        Frames(1);
    }
    /// The group's dish, cooked at a stove standing at (x, 0, -6): the waiter's point is 3 units nearer.
    static IOrderModel& Cooked(ICustomerGroupModel& group, float x, bool finish = true) {
        // The group must have decided already, since front() on an empty list is undefined. With x
        // = -8 the stove is at (-8, 0, -6) and he stands at (-8, 0, -3).
        IOrderModel& dish = *group.SelectedOrders().front();
        dish.SetPosition({x, 0, -6});
        dish.StartProcessing();
        // Without finish the dish is left cooking, and the caller ends it with Process() and
        // EndProcessing() at the moment it wants to test.
        if (finish) {
            // The whole cooking time is applied in one call, so no frames pass and the waiter does
            // not move meanwhile.
            dish.Process(dish.PrepareDuration());
            dish.EndProcessing();
            dish.SetInteractable(true);
        }
        return dish;
    }
    /// Takes the table's order and carries its cooked dish (stove at x) back; returns the dish.
    IOrderModel& Carried(size_t table, float x) {
        ICustomerGroupModel& group = Ordering(table);
        // The order has to be taken before the dish is cooked and tapped, so this makes two full
        // walks: to the table, then to the stove. It needs a free tray slot.
        Table(table).Interact();
        Walk();
        IOrderModel& dish = Cooked(group, x);
        kitchen.workers.Tap(dish);
        Walk();
        return dish;
    }

    // Declared before the sounds, which keep a reference to it and are built from it.
    ComboTest::CallLog played;
    ComboTest::Sounds sounds{played};
    ToastModel toast;
    TestKitchen kitchen;
    OrderSlotFactory slotFactory;
    std::unique_ptr<ApplianceCounterModel> counter;
    TrashModel trash;
    Place counterPlace{{6, 0, -2}};
    TestComboNotifier notifier;
    TestPlaces places{3, 12};
    QuorNavMeshPath path;
    std::unique_ptr<AgentMoverUpdater> updater;
    std::unique_ptr<AgentMover> mover;
    std::unique_ptr<WaiterModel> waiter;
    std::unique_ptr<WaiterInteractionHandler> handler;
    // Owns the groups while the tables only refer to them, which is why TearDown() disposes the
    // tables before clearing this.
    std::vector<std::unique_ptr<ICustomerGroupModel>> seated;
    Strings toasts;
    std::vector<Vector3> walks;
    std::vector<IOrderModel*> picked;
    std::vector<IOrderModel*> served;
    int added = 0;
    int executed = 0;
};

TEST_F(WaiterTest, RefusedTapsLeaveNoTraceAndATableTapTakesTheOrderAndSendsItsTickets) {
    ICustomerGroupModel& group = Ordering(0);
    struct Case {
        const char* name;
        bool enabled;
        bool lock;
    };
    // The second case: a tutorial lock while an action is under way.
    handler->SetLockForOnlyOneAction(true);
    Table(1).Interact();  // an empty table: its action ends at once
    EXPECT_EQ(added, 1);
    for (const Case& c : {Case{"disabled", false, false}, Case{"locked while walking", true, true}}) {
        SCOPED_TRACE(c.name);
        played.clear();
        handler->SetLockForOnlyOneAction(c.lock);
        if (c.enabled)
            handler->Enable();
        else
            handler->Disable();
        if (c.lock) {
            Table(0).Interact();  // accepted: nothing runs yet
            // The accepted tap may have made a sound of its own; it is cleared so that the check
            // below hears only the refused taps.
            played.clear();
        }
        // Read after the accepted tap, so the count would change only if one of the two refused
        // taps got through.
        const int before = added;
        Table(2).Interact();
        trash.Interact(TrashPoint);
        EXPECT_EQ(added, before);
        EXPECT_TRUE(played.empty());
        // In the locked case he is on his way to table 0 and this is still false: the action being
        // carried out is not counted, only those waiting behind it.
        EXPECT_FALSE(handler->HasActions());
    }
    handler->SetLockForOnlyOneAction(false);
    // The walk accepted in the locked case is finished here, so the lock and the refused taps did
    // not disturb it.
    Walk();
    EXPECT_EQ(Table(0).State(), TableState::WaitingOrder);
    EXPECT_EQ(kitchen.tickets, group.SelectedOrders());
    EXPECT_TRUE(StandsAt(Table(0).WaiterPosition()));
    EXPECT_EQ(waiter->LastSelectedTable(), &Table(0));
    // Tapped again with an empty tray where he stands: the order is already taken.
    Table(0).Interact();
    EXPECT_EQ(toasts, (Strings{"Main/feedback_order_taken"}));
}

TEST_F(WaiterTest, ASeatingTapOnAFreeTableQueuesAnActionThatEndsAtOnceWithAnIdleWaiter) {
    std::vector<WaiterState> states;
    waiter->OnStateChange().Add([&](WaiterState s) { states.push_back(s); });
    Table(1).Interact();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(executed, 1);
    // The action counts as added and executed without a walk, a state change or a single frame
    // stepped.
    EXPECT_TRUE(walks.empty());
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(handler->HasActions());
    EXPECT_EQ(played, (Strings{"PlaySetPenguinAction"}));
}

TEST_F(WaiterTest, AFullTrayRefusesAThirdDishWithAToastOnlyWhenHeAlreadyStandsThere) {
    IOrderModel& first = Carried(0, -8);
    IOrderModel& second = Carried(1, 0);
    // The tray keeps the order of pickup, and with these two dishes it is full.
    ASSERT_EQ(waiter->FoodTray(), (std::vector<IOrderModel*>{&first, &second}));
    ICustomerGroupModel& third = Ordering(2);
    Table(2).Interact();
    Walk();
    IOrderModel& dish = Cooked(third, 8);

    // From the table he walks to the stove, takes nothing and says nothing.
    kitchen.workers.Tap(dish);
    // The tap itself is accepted in spite of the full tray; the dish is turned down only on
    // arrival, and silently.
    Walk();
    EXPECT_TRUE(StandsAt(dish.GetWaiterPosition()));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(waiter->FoodTray().size(), 2u);
    // Standing there, the same tap is refused aloud.
    walks.clear();
    kitchen.workers.Tap(dish);
    EXPECT_EQ(toasts, (Strings{"Main/feedback_hands_full"}));
    EXPECT_TRUE(walks.empty());
    EXPECT_TRUE(dish.Ready());
}

TEST_F(WaiterTest, ADishTappedWhileCookingLandsOnTheTrayWhenItFinishesUnlessHeMovedOn) {
    struct Case {
        const char* name;
        bool movesOn;
    };
    for (const Case& c : {Case{"waits at the stove", false}, Case{"sent elsewhere first", true}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves its dish on the tray and its group at table 0, so the second one
        // uses table 1 and a stove at x = 4.
        const size_t table = c.movesOn ? 1 : 0;
        ICustomerGroupModel& group = Ordering(table);
        Table(table).Interact();
        Walk();
        // Empty in the first case; in the second it holds the dish picked up in the first, which
        // is why the tray is compared with this copy and not with an empty list.
        const std::vector<IOrderModel*> carried = waiter->FoodTray();
        IOrderModel& dish = Cooked(group, c.movesOn ? 4.0f : -4.0f, false);
        dish.Interact();  // not interactable while cooking: the order manager passes it on
        Walk();
        EXPECT_TRUE(StandsAt(dish.GetWaiterPosition()));
        EXPECT_EQ(waiter->FoodTray(), carried);
        // Tapped again where he stands, the dish still cooks: he says so and keeps waiting.
        dish.Interact();
        EXPECT_EQ(toasts.back(), "Main/feedback_dish_cooking");
        if (c.movesOn) {
            trash.Interact(TrashPoint);
            Walk();
        }
        // Cooking ends only now, with no frame stepped afterwards: the pickup follows directly
        // from the dish finishing if he is still waiting for it.
        dish.Process(dish.PrepareDuration());
        dish.EndProcessing();
        // Sent to the bin, he threw the first case's dish away on the way.
        EXPECT_EQ(waiter->FoodTray(),
                  c.movesOn ? std::vector<IOrderModel*>{} : std::vector<IOrderModel*>{&dish});
        // The abandoned dish stays at its stove as Ready and can still be fetched.
        EXPECT_EQ(dish.State(), c.movesOn ? OrderState::Ready : OrderState::Collected);
    }
}

TEST_F(WaiterTest, ACounterTapTakesTheFirstReadyItemOfThatProduct) {
    const std::vector<IOrderModel*> items = counter->GetReadyOrders(OrderProductId::Product5);
    ASSERT_EQ(items.size(), 2u);
    const Vector3 at = items[0]->GetWaiterPosition();
    // His point at the counter lies two units along x from the place: (6, 0, -2) becomes (8, 0,
    // -2).
    EXPECT_EQ(at, counterPlace.Position() + Vector3(2, 0, 0));
    // A tap that names the spare still sends him for the front item.
    counter->OnApplianceInteracted().Invoke(*items[1]);
    Walk();
    EXPECT_EQ(waiter->FoodTray(), (std::vector<IOrderModel*>{items[0]}));
    EXPECT_EQ(walks, (std::vector<Vector3>{at}));
    EXPECT_TRUE(StandsAt(at));
    EXPECT_EQ(items[0]->State(), OrderState::Collected);
    // Taking the front item moves the spare up, so the next tap would get that one.
    EXPECT_EQ(counter->GetNextReadyOrder(OrderProductId::Product5), items[1]);
    EXPECT_EQ(played, (Strings{"PlaySetPenguinAction", "PlayGrabPlate"}));
}

TEST_F(WaiterTest, TwoDishesForTwoTablesAreServedOneAtEach) {
    IOrderModel& forSecond = Carried(1, 0);
    ICustomerGroupModel& first = Ordering(0);
    // The test means something only if the two groups want different products; otherwise the dish
    // he carries would suit table 0 as well.
    ASSERT_NE(first.SelectedOrders().front()->Product().Id(), forSecond.Product().Id());
    Table(0).Interact();
    Walk();
    // Standing at a table that waits for another dish than the one he carries, he says so.
    walks.clear();
    Table(0).Interact();
    EXPECT_EQ(toasts, (Strings{"Main/feedback_wrong_order"}));
    EXPECT_TRUE(walks.empty());
    IOrderModel& forFirst = Cooked(first, -8);
    kitchen.workers.Tap(forFirst);
    Walk();
    ASSERT_EQ(waiter->FoodTray(), (std::vector<IOrderModel*>{&forSecond, &forFirst}));

    // Both taps come before any frame, so the second waits for the first. The tray holds both
    // dishes at table 1, yet only the one that group ordered is handed over there.
    Table(1).Interact();
    Table(0).Interact();
    Walk();
    EXPECT_EQ(served, (std::vector<IOrderModel*>{&forSecond, &forFirst}));
    EXPECT_TRUE(waiter->FoodTray().empty());
    EXPECT_TRUE(StandsAt(Table(0).WaiterPosition()));
}

TEST_F(WaiterTest, ElevenTapsAreAllQueuedAndRunOneAfterAnother) {
    for (int i = 0; i < 11; ++i)
        trash.Interact(TrashPoint);
    EXPECT_EQ(added, 11);
    // No frame has been stepped yet, so the first action is still walking and the other ten are
    // waiting.
    EXPECT_EQ(executed, 0);
    EXPECT_TRUE(handler->HasActions());
    Walk();
    // The first walk reached the bin; every later one ends where he stands, with the empty-tray toast.
    EXPECT_EQ(executed, 11);
    // Ten toasts for eleven taps: arriving at the bin with an empty tray after a walk is silent,
    // while a tap handled on the spot is answered.
    EXPECT_EQ(toasts, Strings(10, "Main/feedback_cannot_dump_dish"));
    EXPECT_FALSE(handler->HasActions());
}

TEST_F(WaiterTest, AStageClearDuringAWalkDropsTheQueueAndTheDishesAndPutsHimAtHisStart) {
    IOrderModel* carried = &Carried(0, -8);
    Ordering(1);
    Table(1).Interact();
    trash.Interact(TrashPoint);
    // Five frames at 6 units a second cover about half a unit, so he is on his way but far from
    // table 1.
    Frames(5);
    ASSERT_EQ(waiter->State(), WaiterState::MovingToCollectOrder);
    int resets = 0;
    handler->OnActionsReset().Add([&] { ++resets; });
    std::vector<bool> boosts;
    waiter->OnBoostChanged().Add([&](bool b) { boosts.push_back(b); });

    // The handler is cleared first, so the waiting bin tap is gone before the waiter is reset and
    // becomes idle.
    handler->Clear();
    waiter->Clear();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(handler->HasActions());
    EXPECT_FALSE(handler->Enabled());
    EXPECT_TRUE(waiter->FoodTray().empty());
    const std::vector<IOrderModel*> left = orders->Orders();
    EXPECT_EQ(std::find(left.begin(), left.end(), carried), left.end()) << "the carried dish is gone";
    // Compared exactly, not within a walk's tolerance, because he is put there and does not walk
    // back.
    EXPECT_EQ(waiter->Position(), Start);
    EXPECT_EQ(waiter->State(), WaiterState::Idle);
    EXPECT_EQ(waiter->LastSelectedTable(), nullptr);
    // Clearing reports the boost as off even though none was running, so listeners must cope with
    // a false that had no true before it.
    EXPECT_EQ(boosts, (std::vector<bool>{false}));
    // Long enough for about 18 units at base speed, so a walk that had survived the clear would
    // show.
    Seconds(3);
    EXPECT_EQ(waiter->Position(), Start);
    EXPECT_EQ(Table(1).State(), TableState::OrderAvailable) << "no order was taken";
    // The one ticket is from table 0, sent while fetching the carried dish.
    EXPECT_EQ(kitchen.tickets.size(), 1u);
}

TEST_F(WaiterTest, ACollectWalkThatFindsTheTableNoLongerOrderingEndsAndTheQueueGoesOn) {
    Ordering(0);
    Table(0).Interact();
    trash.Interact(TrashPoint);
    Frames(5);
    // The table changes while he is already walking to it, so the order has to be checked again on
    // arrival and not only at the tap.
    Table(0).ResetTable();
    Walk();
    // Walk() returns as soon as it finds him idle, so a second call covers the trip to the bin
    // should he be idle between the two actions.
    Walk();
    EXPECT_TRUE(kitchen.tickets.empty());
    // The collect action that came to nothing still counts as executed; if it did not end, the bin
    // tap behind it would never run.
    EXPECT_EQ(executed, 2);
    EXPECT_TRUE(StandsAt(TrashPoint));
}

TEST_F(WaiterTest, DuringARushHeWalksFasterByTheComboBonusAndAfterItAtBaseSpeed) {
    notifier.waiterBuff = 1.5f;
    struct Case {
        const char* name;
        bool rush;
        float speed;
    };
    std::vector<bool> boosts;
    waiter->OnBoostChanged().Add([&](bool b) { boosts.push_back(b); });
    // Base speed is 6, and the bonus of 1.5 makes it 9.
    for (const Case& c : {Case{"rush", true, 9}, Case{"after", false, 6}}) {
        SCOPED_TRACE(c.name);
        // From here the bin is about 18 units away, so even at 9 units a second he is still
        // walking when the distance is measured after one second.
        waiter->SetPosition({-10, 0, 0});
        if (c.rush)
            notifier.boostStarted.Invoke();
        else
            notifier.boostEnded.Invoke();
        EXPECT_FLOAT_EQ(waiter->Speed(), c.speed);
        trash.Interact(TrashPoint);
        Seconds(1);
        EXPECT_NEAR(Vector3::Distance(waiter->Position(), {-10, 0, 0}), c.speed, 0.2f);
        // Lets him arrive before the next case, which moves him back and changes the speed while
        // he is idle.
        Walk();
    }
    EXPECT_EQ(boosts, (std::vector<bool>{true, false}));
    waiter->SetSpeed(3);
    // The mover gets a factor of its base speed, not the speed itself: 3 / 6 = 0.5.
    EXPECT_FLOAT_EQ(mover->MoveSpeedMultiplier(), 0.5f);
}

}  // namespace
