// The dish, serve and trash hints over a scripted floor: tables whose wishes the test sets, a waiter whose
// tray it fills, and the events that make each hint report, stay or withdraw.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "floor/tests/LineTestSupport.h"
#include "persistence/remote_config/records/HelperIndicatorSettings.h"
#include "service/helpers/FoodSelectHelperModel.h"
#include "service/helpers/ServeHelperModel.h"
#include "service/helpers/TrashHelperModel.h"
#include "service/kitchen/TrashModel.h"
#include "service/tests/TrackerTestSupport.h"
#include "service/tests/WaiterDouble.h"
#include "service/tests/WorkerTestDoubles.h"

namespace {

using Engine::Vector3;
using Orders = std::vector<IOrderModel*>;

/// A table in a set state that takes the dishes it is told it wants.
class WishTable final : public ITableModel {
public:
    explicit WishTable(int id) : id(id) {}
    Engine::Event<TableState>& OnStateChange() override { return stateChange; }
    // Several accessors share one event object by signature, as the two cooldown events do here.
    // Only the state change and the reaction are raised by these tests, and each of those has an
    // object of its own.
    Engine::Event<float, float>& OnCooldownUpdate() override { return floats; }
    Engine::Event<ITableModel&>& OnInteracted() override { return tables; }
    Engine::Event<int>& OnRewardCollected() override { return ints; }
    Engine::Event<ICustomerGroupModel&, bool>& OnCustomerAssigned() override { return assigned; }
    Engine::Event<bool, IOrderModel*>& OnCompatibleOrderSelected() override { return compatible; }
    Engine::Event<IOrderModel&>& OnOrderReceived() override { return received; }
    Engine::Event<bool>& OnCompatibleCustomerGroupSelected() override { return bools; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerAngryLeft() override { return groups; }
    Engine::Event<>& OnOrderCollected() override { return none; }
    Engine::Event<>& OnLevelChange() override { return none; }
    Engine::Event<>& OnColorChange() override { return none; }
    Engine::Event<ITableModel&>& OnTableSizeMismatch() override { return tables; }
    Engine::Event<ServiceQuality, float>& OnServeSequenceCompleted() override { return serve; }
    Engine::Event<float, float>& OnCustomerCooldownIncreased() override { return floats; }
    Engine::Event<CustomerReaction>& OnCustomerReaction() override { return reaction; }
    Engine::Event<>& OnArrowFeedbackDeactivated() override { return none; }
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}
    int Id() const override { return id; }
    int Capacity() const override { return 2; }
    void SetCapacity(int) override {}
    int FinalReward() const override { return 0; }
    TableState State() const override { return state; }
    ICustomerGroupModel* ActiveCustomer() const override { return nullptr; }
    // The id is used as the x coordinate, so the tables stand apart and a hint's position tells
    // which table it means: table 2 is at (2, 0, 0).
    Vector3 Position() const override { return {static_cast<float>(id), 0, 0}; }
    Vector3 OrderOrigin() const override { return {}; }
    Vector3 FoodPosition() const override { return {}; }
    MatchColor Color() const override { return MatchColor::Neutral; }
    void SetColor(MatchColor) override {}
    float RemainingToleranceRatio() const override { return 0; }
    Vector3 WaiterPosition() const override { return {}; }
    const Slots& Chairs() const override { return chairs; }
    void Initialize() override {}
    bool AssignCustomer(ICustomerGroupModel&) override { return false; }
    void SetupSlots(const Slots&) override {}
    void Interact() override {}
    std::vector<IOrderModel*> CollectOrder() override { return {}; }
    bool CanReceiveOrder(const IOrderModel* order) const override {
        // Dishes are compared by address, so the test has to list the very order object that goes
        // on the tray or the counter.
        return std::find(wants.begin(), wants.end(), order) != wants.end();
    }
    bool ReceiveOrder(IOrderModel&) override { return false; }
    void CollectPayment() override {}
    void SelectOrder(IOrderModel*) override {}
    void SelectOrders(const std::vector<IOrderModel*>&) override {}
    void SelectCustomerGroup(const ICustomerGroupModel*) override {}
    void SetPosition(Vector3) override {}
    void SetOrderOrigin(Vector3) override {}
    void SetFoodPosition(Vector3) override {}
    void ResetTable() override {}
    void CompleteServeSequence() override {}
    void SetWaiterPosition(Vector3) override {}
    void ResumeCooldown() override {}
    void PauseCooldown() override {}
    bool CanReceiveOrders(const std::vector<IOrderModel*>& orders) const override {
        // One wanted dish is enough: a tray with a wanted and an unwanted dish is still accepted.
        // An empty tray is not, since any_of over nothing is false.
        return std::any_of(orders.begin(), orders.end(),
                           [this](IOrderModel* o) { return CanReceiveOrder(o); });
    }
    Vector3 GetTagPosition() const override { return {}; }
    void DeactivateArrow() override {}
    void Dispose() override {}

    /// Moves to the state and announces it.
    void Become(TableState value) {
        // The state is stored before the event goes out, so a listener that reads State() already
        // sees the new one.
        state = value;
        stateChange.Invoke(value);
    }

    // Open to the test, so the state can also be changed without any event. Become() is the way to
    // change it and announce it.
    TableState state = TableState::Empty;
    Orders wants;
    Engine::Event<CustomerReaction> reaction;

private:
    int id;
    Slots chairs;
    Engine::Event<TableState> stateChange;
    Engine::Event<float, float> floats;
    Engine::Event<ITableModel&> tables;
    Engine::Event<int> ints;
    Engine::Event<ICustomerGroupModel&, bool> assigned;
    Engine::Event<bool, IOrderModel*> compatible;
    Engine::Event<IOrderModel&> received;
    Engine::Event<bool> bools;
    Engine::Event<ICustomerGroupModel&> groups;
    Engine::Event<> none;
    Engine::Event<ServiceQuality, float> serve;
};

// Three tables with ids 0 to 2, where a table's id is also its index in the list the hints walk
// through.
class WishTables final : public ICustomerCentralModel {
public:
    WishTables() {
        for (int id = 0; id < 3; ++id) {
            owned.push_back(std::make_unique<WishTable>(id));
            // The list holds borrowed pointers to the tables owned above. They stay valid when
            // that vector grows, because each table is allocated on its own.
            tables.push_back(owned.back().get());
        }
    }
    const std::vector<ITableModel*>& Tables() const override { return tables; }
    int MaxTableLevel() const override { return 2; }
    Engine::Event<ITableModel&>& OnTableCreated() override { return table; }
    Engine::Event<ITableModel&>& OnTableInteracted() override { return table; }
    Engine::Event<ITableModel&>& OnTableSizeMismatch() override { return table; }
    Engine::Event<>& OnTableOrderCollected() override { return none; }
    Engine::Event<int>& OnTableRewardCollected() override { return reward; }
    void Initialize() override {}
    void UpdateTables(const std::vector<TableStageSettings>&) override {}
    void SelectCustomerGroup(const ICustomerGroupModel*) override {}
    void SelectOrder(IOrderModel*) override {}
    void SelectOrders(const std::vector<IOrderModel*>&) override {}
    void CollectPayments() override {}
    void Clear() override {}
    void Dispose() override {}
    // Gives the concrete table, so a test can set its state and wishes. The index is not checked
    // and must be below 3.
    WishTable& operator[](size_t id) const { return *owned[id]; }

private:
    std::vector<std::unique_ptr<WishTable>> owned;
    std::vector<ITableModel*> tables;
    Engine::Event<ITableModel&> table;
    Engine::Event<> none;
    Engine::Event<int> reward;
};

/// A waiter whose tray the test fills; his events are raised by hand.
class TrayWaiter final : public WaiterDouble {
public:
    // Empties the tray without an event, unlike Dump(), which announces it.
    void ClearTray() override { tray.clear(); }
    // The tray holds two dishes. The limit is only reported: PickUp() does not enforce it.
    bool CanCarryFood() const override { return tray.size() < 2; }
    bool IsCarringAnyFood() const override { return !tray.empty(); }

    void PickUp(IOrderModel& order) {
        // The tray changes before the event is raised, here as in Deliver() and Dump(), because a
        // hint looks at the tray while it handles the event.
        tray.push_back(&order);
        foodCollected.Invoke(order);
    }
    void Deliver(IOrderModel& order) {
        // Removes the dish by address. If it is not on the tray nothing is removed, yet the
        // delivery is still announced.
        std::erase(tray, &order);
        foodDelivered.Invoke(order);
    }
    void Dump() {
        tray.clear();
        dumpFood.Invoke();
    }
};

/// A counter whose items the test lists.
class ListedCounter final : public IApplianceCounterModel {
public:
    Engine::Event<IOrderModel&>& OnApplianceAdded() override { return order; }
    Engine::Event<IOrderModel&>& OnApplianceInteracted() override { return order; }
    Engine::Event<IOrderModel&>& OnApplianceRemoved() override { return order; }
    void NewStageSetup() override {}
    void SetupSlots(const std::vector<const IOrderTicketPivot*>&) override {}
    int SlotCount() const override { return static_cast<int>(items.size()); }
    std::vector<IOrderModel*> GetReadyOrders(OrderProductId) const override { return {}; }
    // The catalogue is the one query that returns the listed items. The queries by product find
    // nothing, so a hint has to choose from this list.
    std::vector<IOrderModel*> GetReadyOrdersCatalog() const override { return items; }
    void Clear() override {}
    void CollectAppliance(IOrderModel&) override {}
    IOrderModel* GetNextReadyOrder(OrderProductId) const override { return nullptr; }
    void Dispose() override {}

    Orders items;

private:
    Engine::Event<IOrderModel&> order;
};

/// What a hint told its manager: "+" with the delay for a report, "-" for a withdrawal.
class HelperLog {
public:
    /// Made before the helper, so it outlives the withdrawal the helper raises as it goes.
    void Listen(IPlayerHelperModel& helper) {
        // The handlers keep a pointer to this log, so it must stay in place and outlive the
        // helper. Each test therefore declares its log first.
        helper.OnHelperConditionMet().Add(
            [this](HelperType, float delay) { lines.push_back("+" + Text(delay)); });
        helper.OnRequestHelperHide().Add([this](HelperType) { lines.push_back("-"); });
    }
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    static std::string Text(float delay) {
        // std::to_string writes six decimals, so 1.500000 is cut to 1.5, and 3.000000 to "3." and
        // then to 3. The point stops the trimming, so the zero in 10.000000 survives and gives 10.
        std::string text = std::to_string(delay);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }
    std::vector<std::string> lines;
};

class TrayHelpersTest : public FloorTesting::GroupTest {
protected:
    void SetUp() override {
        GroupTest::SetUp();
        // Three separate orders, reached as Dish(0) to Dish(2). The hints and tables tell them
        // apart by address.
        for (int i = 0; i < 3; ++i)
            dishes.push_back(&orders->AddOrder());
        trash.SetupPosition({-4, 0, 5});
    }
    IOrderModel& Dish(size_t i) const { return *dishes.at(i); }
    /// A table whose group awaits these dishes.
    void Waiting(size_t table, Orders wants, TableState state = TableState::WaitingOrder) {
        // Sets the table up silently. A hint learns of it only when the test raises an event
        // afterwards, so each step controls what triggers the hint.
        tables[table].state = state;
        tables[table].wants = std::move(wants);
    }

    using Lines = std::vector<std::string>;
    /// One event on the floor, what the hint told its manager then and the table it watches after it.
    struct Step {
        const char* name;
        std::function<void()> act;
        // The exact lines expected from the step, in order. An empty list means the hint must stay
        // silent, neither reporting again nor withdrawing.
        Lines told;
        int highlighted = -1;  // -1: none
    };
    /// Plays the steps in turn; with `highlighted`, also checks the table the hint watches.
    void Play(const std::vector<Step>& steps, HelperLog& log,
              const std::function<const ITableModel*()>& highlighted = {}) {
        // The steps build on each other: tray, tables and hint carry over, so moving or removing
        // one changes what the later ones should see.
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.act();
            // The log is emptied at every step. The first step also covers whatever the hint said
            // while it was being started.
            EXPECT_EQ(log.Take(), step.told);
            // An empty function skips this check, as for the trash hint, which has no table to
            // watch.
            if (highlighted) {
                const ITableModel* expected =
                    step.highlighted < 0 ? nullptr : &tables[static_cast<size_t>(step.highlighted)];
                EXPECT_EQ(highlighted(), expected);
            }
        }
    }

    WishTables tables;
    TrayWaiter waiter;
    ServiceTesting::TestWorkers cooks;
    TrackerTesting::TestCustomerManager customers;
    TrashModel trash;
    // The delays in the expected lines come from these numbers: 3 for the serve and dish hints,
    // 1.5 for the trash hint.
    HelperIndicatorIntervalSettings interval{3, 0, 11, 3};
    Orders dishes;
};

TEST_F(TrayHelpersTest, TheServeHintStaysOnItsTableWhileItTakesTheTrayAndMovesOnOrWithdrawsOtherwise) {
    HelperLog log;
    ServeHelperModel serve(tables, customers, cooks, waiter);
    log.Listen(serve);
    // The tray is still empty here, so starting reports nothing, and neither does the first step.
    serve.Start(interval);
    Waiting(0, {&Dish(0), &Dish(1)});
    Waiting(1, {&Dish(2)});
    // After the second pick-up the tray holds dishes 0 and 2. Table 1 wants dish 2, but table 0
    // still takes the tray for dish 0 and stays the one watched. Each pick-up withdraws the hint
    // and reports it anew, even for the same table.
    const std::vector<Step> steps = {
        {"a group starts waiting with an empty tray", [&] { customers.waitingOrder.Invoke(); }, {}, -1},
        {"a dish picked up", [&] { waiter.PickUp(Dish(0)); }, {"-", "+3"}, 0},
        {"a second pick-up", [&] { waiter.PickUp(Dish(2)); }, {"-", "+3"}, 0},
        {"delivered while the table takes the rest",
         [&] {
             // Once dish 0 is gone only dish 2 is left on the tray. Table 0 now wants it, so the
             // hint stays as it is and says nothing.
             tables[0].wants = {&Dish(2), &Dish(1)};
             waiter.Deliver(Dish(0));
         },
         {},
         0},
        {"delivered, the table takes no more: the next table",
         [&] {
             tables[0].wants.clear();
             // The tray is set directly, without a pick-up event. Delivering dish 1 then leaves
             // dish 2, which table 0 no longer wants and table 1 does.
             waiter.tray = {&Dish(2), &Dish(1)};
             waiter.Deliver(Dish(1));
         },
         {"-", "+3"},
         1},
        {"that table's group leaves",
         [&] {
             // The wish is cleared before the reaction is raised, because the hint looks for
             // another table during that event. Nobody else wants dish 2, so it withdraws.
             tables[1].wants.clear();
             tables[1].reaction.Invoke(CustomerReaction::Angry);
         },
         {"-"},
         -1},
        {"a group starts waiting for the tray",
         [&] {
             // Nothing was being reported at this point, so the new hint comes without a
             // withdrawal before it.
             Waiting(2, {&Dish(2)});
             customers.waitingOrder.Invoke();
         },
         {"+3"},
         2},
        {"the tray dumped", [&] { waiter.Dump(); }, {"-"}, -1},
    };
    Play(steps, log, [&] { return serve.HighlightedTable(); });
    // Where the hand points: the table that takes the tray.
    waiter.PickUp(Dish(2));
    // Drops the lines from the pick-up, so the next check sees only what asking for the position
    // causes.
    log.Take();
    EXPECT_EQ(serve.GetHelperPosition(), std::optional<Vector3>(tables[2].Position()));
    EXPECT_TRUE(serve.Displaying());
    // Gone by the time it shows: withdrawn, nothing to point at.
    tables[2].wants.clear();
    // No event told the hint that the wish is gone. It finds out while being asked for its
    // position, so this call is more than a read: it also withdraws the hint and ends the display.
    EXPECT_EQ(serve.GetHelperPosition(), std::nullopt);
    EXPECT_EQ(log.Take(), Lines{"-"});
    EXPECT_FALSE(serve.Displaying());
    // The stop withdraws once more although nothing is displayed. The single line expected below
    // is this one, so the pick-up after it adds none.
    serve.Stop();
    waiter.PickUp(Dish(0));
    EXPECT_EQ(log.Take(), Lines{"-"}) << "a stop withdraws, then nothing is heard";
}

TEST_F(TrayHelpersTest, TheTrashHintWaitsHalfTheGuideTimeAndADeliveryThatLeavesItInPlaceReportsAgain) {
    HelperLog log;
    TrashHelperModel bin(tables, customers, cooks, waiter, trash);
    log.Listen(bin);
    bin.Start(interval);
    const std::vector<Step> steps = {
        {"picked up with nobody waiting", [&] { waiter.PickUp(Dish(0)); }, {"-"}},
        {"picked up while a table takes it",
         [&] {
             // The tray already holds dish 0, which nobody wants. One dish that a waiting table
             // takes is enough to keep the bin from being suggested.
             Waiting(0, {&Dish(1)});
             waiter.PickUp(Dish(1));
         },
         {"-"}},
        {"delivered; the rest is wanted by nobody waiting",
         [&] {
             // The tray keeps dish 0 after the delivery and no table waits for it, so the bin is
             // suggested after half of the 3, which is 1.5.
             Waiting(0, {}, TableState::Eating);
             waiter.Deliver(Dish(1));
         },
         {"+1.5"}},
        {"another delivery leaves it in place",
         [&] {
             // Put on the tray without an event, so the delivery that follows takes it off again
             // and leaves the same tray as before. The hint reports again without withdrawing
             // first, unlike the serve hint.
             waiter.tray.push_back(&Dish(2));
             waiter.Deliver(Dish(2));
         },
         {"+1.5"}},
        {"a cook finishes while the tray has room", [&] { cooks.Complete(); }, {"-"}},
        {"a group starts waiting while reported, for the tray",
         [&] {
             waiter.PickUp(Dish(2));
             // Drops what the pick-up said. The line checked for this step comes only from the
             // group that starts waiting.
             log.Take();
             // Dish 0 is on the tray, so the tray has become useful to someone and the hint must
             // go.
             Waiting(1, {&Dish(0)});
             customers.waitingOrder.Invoke();
         },
         {"-"}},
        {"the tray dumped", [&] { waiter.Dump(); }, {"-"}},
    };
    Play(steps, log);
    // The position is the bin's own and is given even after the last step withdrew the hint.
    EXPECT_EQ(bin.GetHelperPosition(), std::optional<Vector3>(trash.Position()));
}

TEST_F(TrayHelpersTest, TheDishHintFollowsTheDishToAnotherWaitingTableAndKeepsQuietWhileTheTrayCanBeServed) {
    HelperLog log;
    ListedCounter counter;
    FoodSelectHelperModel dish(tables, customers, cooks, counter, waiter);
    log.Listen(dish);
    dish.Start(interval);
    // Dish 0 comes first on the counter, but table 0 wants only dish 1, so the hint has to look
    // past the first item.
    counter.items = {&Dish(0), &Dish(1)};
    // The position asked for later must be the dish's. This one matches no table, so the two can't
    // be confused.
    Dish(1).SetPosition({3, 0, 4});
    Waiting(0, {&Dish(1)});
    const std::vector<Step> steps = {
        {"a group waits for the counter's second item", [&] { customers.waitingOrder.Invoke(); }, {"+3"}, 0},
        {"another group waits meanwhile", [&] { customers.waitingOrder.Invoke(); }, {}, 0},
        {"the hint shows",
         [&] {
             // Asking for the position while the dish is still wanted leaves the report in place:
             // the step expects no line.
             EXPECT_EQ(dish.GetHelperPosition(), std::optional<Vector3>({3, 0, 4}));
         },
         {},
         0},
        {"its table moves on while another wants the item",
         [&] {
             // Table 1 is made to want the same dish before table 0 announces its change, since
             // the hint searches during that event. The dish to point at stays the same, so only
             // the watched table changes and nothing is reported.
             Waiting(1, {&Dish(1)});
             tables[0].wants.clear();
             tables[0].Become(TableState::Eating);
         },
         {},
         1},
        {"that table moves on too: withdrawn, and the first waiting table is watched",
         [&] {
             // Now no table wants dish 1, so the hint withdraws. The first table in the list is
             // watched afterwards, although it wants nothing.
             tables[1].wants.clear();
             tables[1].Become(TableState::Payment);
         },
         {"-"},
         0},
        {"a pick-up the watched table takes: nothing to hint while the tray can be served",
         [&] {
             // Dish 0 is on the counter and wanted, which alone would call for a hint. The tray
             // now holds dish 2, which the same table takes, and serving that comes first.
             tables[0].wants = {&Dish(2), &Dish(0)};
             waiter.PickUp(Dish(2));
         },
         {"-"},
         0},
        {"a full tray: no room, no table watched", [&] { waiter.PickUp(Dish(1)); }, {"-"}, -1},
        {"a delivery makes room for the other item, which the table wants",
         [&] { waiter.Deliver(Dish(2)); },
         {"+3"},
         0},
    };
    Play(steps, log, [&] { return dish.HighlightedTable(); });
    // The last step reported a hint and watches table 0, yet no order is highlighted, so a report
    // by itself does not set one.
    EXPECT_EQ(dish.HighlightedOrder(), nullptr);
}

}  // namespace
