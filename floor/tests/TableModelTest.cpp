/*
 * Runs tables through layouts, seatings, serving, payment and angry departures, and checks the
 * events they raise as well as the state they end in. The fixture builds three tables under one
 * central with real groups and orders; a test gives a layout, seats a group and moves time on with
 * Seconds or Frames. Recorder turns a table's events into strings, so an expectation covers their
 * order too. The cases of a looped test share the central and its tables, so the loops reset the
 * table and drop leftover listeners between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "floor/IComboListener.h"
#include "floor/central/CustomerCentralModel.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tables/TableModel.h"
#include "floor/tables/TableModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/TableTestSupport.h"
#include "foundation/core/Exceptions.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/counter/ApplianceModelFactory.h"

namespace {

using namespace FloorTesting;
using namespace TableTesting;

/// Writes the events of a table into one log, in the order raised, while it lives.
class Recorder {
public:
    // Events reach this object after the listeners already on the table, so a Recorder made last
    // shows what a late listener hears. The handlers capture this, so the object must stay where
    // it was built.
    explicit Recorder(ITableModel& table) {
        Listen(table.OnStateChange(), [this](TableState s) { log.push_back("State " + ToString(s)); });
        Listen(table.OnCustomerCooldownIncreased(),
               [this](float, float) { log.push_back("CooldownIncreased"); });
        Listen(table.OnColorChange(), [this] { log.push_back("ColorChange"); });
        Listen(table.OnCustomerAssigned(), [this](ICustomerGroupModel&, bool match) {
            log.push_back(std::string("Assigned ") + (match ? "match" : "no match"));
        });
        // A null order means that the answer names no dish, which is logged as "none".
        Listen(table.OnCompatibleOrderSelected(), [this](bool compatible, IOrderModel* order) {
            log.push_back(std::string("OrderSelected ") + (compatible ? "true" : "false") +
                          (order == nullptr ? " none" : " dish"));
        });
        Listen(table.OnTableSizeMismatch(), [this](ITableModel&) { log.push_back("SizeMismatch"); });
        Listen(table.OnRewardCollected(),
               [this](int amount) { log.push_back("RewardCollected " + std::to_string(amount)); });
        Listen(table.OnCustomerReaction(), [this](CustomerReaction r) {
            log.push_back(r == CustomerReaction::Positive ? "Reaction Positive" : "Reaction Angry");
        });
        Listen(table.OnCustomerAngryLeft(), [this](ICustomerGroupModel&) { log.push_back("AngryLeft"); });
        Listen(table.OnCooldownUpdate(), [this](float, float) { log.push_back("CooldownUpdate"); });
    }
    // Unsubscribes while log still exists. The table outlives the Recorder, and a handler left on
    // it would write into a destroyed log.
    ~Recorder() {
        for (const auto& remove : removers)
            remove();
    }
    // A copy would run the same removers a second time, and the handlers would still write into
    // the first object's log.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::string> log;

private:
    // Args are deduced from the event, so one helper serves events of different signatures and
    // their removers fit in one list.
    template <class... Args, class F>
    void Listen(Engine::Event<Args...>& event, F handler) {
        const Engine::EventToken token = event.Add(std::function<void(Args...)>(handler));
        // The capture refers to the table's event itself, not to the parameter, so it is usable
        // after Listen returns, but only while the table exists.
        removers.push_back([&event, token] { event.Remove(token); });
    }

    std::vector<std::function<void()>> removers;
};

class TableTest : public TableTesting::TableFixture {};

// The cases run on the same central, so a layout must also overwrite what the previous one left:
// between the first two cases table 1 goes from size 2 to NotBuilt, and table 2 from NotBuilt to
// size 1.
TEST_F(TableTest, TheStageLayoutSizesAndColoursEachTableAndLeavesUnlistedOnesUnbuilt) {
    struct Expected {
        int capacity;
        MatchColor color;
        TableState state;
    };
    struct Case {
        const char* name;
        std::vector<TableStageSettings> layout;
        // Needs three entries, as the loop below reads one for each table id.
        std::vector<Expected> tables;
    };
    // Sizes are held between 0 and 4: 6 becomes 4 and -1 becomes 0. A table of size 0 is NotBuilt
    // but still takes its listed colour, here Yellow, while an unlisted one is Neutral.
    const std::vector<Case> cases = {
        {"two entries",
         {{4, MatchColor::Red}, {2, MatchColor::Blue}},
         {{4, MatchColor::Red, TableState::Empty},
          {2, MatchColor::Blue, TableState::Empty},
          {0, MatchColor::Neutral, TableState::NotBuilt}}},
        {"sizes beyond the limits are clamped",
         {{6, MatchColor::Green}, {-1, MatchColor::Yellow}, {1, MatchColor::Neutral}},
         {{4, MatchColor::Green, TableState::Empty},
          {0, MatchColor::Yellow, TableState::NotBuilt},
          {1, MatchColor::Neutral, TableState::Empty}}},
        {"entries beyond the third are ignored",
         {{1, MatchColor::Red}, {2, MatchColor::Red}, {3, MatchColor::Red}, {4, MatchColor::Blue}},
         {{1, MatchColor::Red, TableState::Empty},
          {2, MatchColor::Red, TableState::Empty},
          {3, MatchColor::Red, TableState::Empty}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        central->UpdateTables(c.layout);
        for (int id = 0; id < 3; ++id) {
            SCOPED_TRACE("table " + std::to_string(id));
            const Expected& e = c.tables[static_cast<std::size_t>(id)];
            EXPECT_EQ(Table(id).Id(), id);
            EXPECT_EQ(Table(id).Capacity(), e.capacity);
            EXPECT_EQ(Table(id).Color(), e.color);
            // Compared as text so that a failure prints the names of the states.
            EXPECT_EQ(ToString(Table(id).State()), ToString(e.state));
        }
    }
}

// Equal colours match only when they are a real colour: Neutral at Neutral is heard as a plain
// client. A coloured group paints a table of another colour, while a neutral one leaves Green as
// it is. A group of 4 at a table of 3 is turned away with nothing but the mismatch event.
TEST_F(TableTest, ASeatingMatchesOnlyOnTheSameRealColourAndAColouredGroupRecoloursTheTable) {
    struct Case {
        const char* name;
        int tableSize;
        MatchColor tableColor;
        int groupSize;
        MatchColor groupColor;
        bool seated;
        const char* comboHeard;  // none when refused
        MatchColor colorAfter;
        std::vector<std::string> events;
    };
    // A match raises CooldownIncreased before the table reaches Deciding, and no ColorChange,
    // since the colour is already right. A recolouring is announced after Deciding but before
    // Assigned, so listeners of Assigned come after the colour change.
    const std::vector<Case> cases = {
        {"red at red",
         4,
         MatchColor::Red,
         2,
         MatchColor::Red,
         true,
         "match",
         MatchColor::Red,
         {"CooldownIncreased", "State Deciding", "Assigned match", "OrderSelected false none"}},
        {"red at blue",
         4,
         MatchColor::Blue,
         2,
         MatchColor::Red,
         true,
         "client",
         MatchColor::Red,
         {"State Deciding", "ColorChange", "Assigned no match", "OrderSelected false none"}},
        {"neutral at neutral",
         2,
         MatchColor::Neutral,
         2,
         MatchColor::Neutral,
         true,
         "client",
         MatchColor::Neutral,
         {"State Deciding", "Assigned no match", "OrderSelected false none"}},
        {"neutral at green",
         3,
         MatchColor::Green,
         1,
         MatchColor::Neutral,
         true,
         "client",
         MatchColor::Green,
         {"State Deciding", "Assigned no match", "OrderSelected false none"}},
        {"4 at a table of 3",
         3,
         MatchColor::Red,
         4,
         MatchColor::Red,
         false,
         nullptr,
         MatchColor::Red,
         {"SizeMismatch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        central->Clear();
        // Emptied so that the count of one below covers this case's seating alone.
        combo.heard.clear();
        // Table 1 is used because its position {1, 0, 0} differs from the origin, so the combo
        // check shows that the table's own position is passed on. The size 0 entry only fills the
        // place of table 0.
        central->UpdateTables({{0, MatchColor::Neutral}, {c.tableSize, c.tableColor}});
        ITableModel& table = Table(1);
        // Made after the layout, so the log starts with the seating.
        Recorder recorder(table);
        const std::vector<std::string>& log = recorder.log;
        std::vector<std::string> mismatches;
        const auto token = central->OnTableSizeMismatch().Add(
            [&mismatches](ITableModel& t) { mismatches.push_back(std::to_string(t.Id())); });
        ICustomerGroupModel& group = Group(c.groupSize, c.groupColor);

        EXPECT_EQ(table.AssignCustomer(group), c.seated);

        EXPECT_EQ(log, c.events);
        EXPECT_EQ(table.Color(), c.colorAfter);
        if (c.seated) {
            EXPECT_EQ(ToString(table.State()), "Deciding");
            EXPECT_EQ(table.ActiveCustomer(), &group);
            // Fatal on failure, because the next lines index heard[0].
            ASSERT_EQ(combo.heard.size(), 1u) << "one combo call per seating";
            EXPECT_EQ(combo.heard[0].what, c.comboHeard);
            EXPECT_EQ(combo.heard[0].position, (Engine::Vector3{1, 0, 0}));
        } else {
            EXPECT_EQ(ToString(table.State()), "Empty");
            EXPECT_EQ(table.ActiveCustomer(), nullptr);
            EXPECT_TRUE(combo.heard.empty());
            EXPECT_EQ(mismatches, std::vector<std::string>{"1"});
        }
        // The handler refers to this pass's mismatches, while the central lives on into the next
        // pass.
        central->OnTableSizeMismatch().Remove(token);
        table.ResetTable();
    }
}

// ResetTable keeps the painted colour: the Blue table is Red after the first group, so the second
// seating is the one heard as "match".
TEST_F(TableTest, ATableRecolouredByARedGroupMatchesTheNextRedGroup) {
    central->UpdateTables({{4, MatchColor::Blue}});
    EXPECT_TRUE(Table(0).AssignCustomer(Group(2, MatchColor::Red)));
    Table(0).ResetTable();
    EXPECT_TRUE(Table(0).AssignCustomer(Group(2, MatchColor::Red)));
    ASSERT_EQ(combo.heard.size(), 2u);
    EXPECT_EQ(combo.heard[1].what, "match");
}

TEST_F(TableTest, WithoutDecidingTimeTheOrderIsAvailableWithinTheSeating) {
    // The deciding time is set to 0 before the group is built.
    balance = GeneralBalanceSettings(5, 0);
    central->UpdateTables({{4, MatchColor::Neutral}});
    Recorder recorder(Table(0));
    ASSERT_TRUE(Table(0).AssignCustomer(Group(2)));
    // How often the cooldown updates is not under test.
    std::erase(recorder.log, "CooldownUpdate");
    // OrderAvailable is reached inside AssignCustomer without time passing, so listeners of
    // Assigned already find the table past Deciding.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"State Deciding", "State OrderAvailable",
                                                      "Assigned no match", "OrderSelected false none"}));
}

TEST_F(TableTest, AServedGroupsPaymentCollectedAtOnceFreesTheTableBeforeLaterListenersHearPayment) {
    ICustomerGroupModel& group = Eating();
    ITableModel& table = Table(0);
    // The table's view is its first listener and collects as soon as the money shows.
    table.OnStateChange().Add([&table](TableState s) {
        if (s == TableState::Payment)
            table.CollectPayment();
    });
    // Added after the collecting listener, so it hears each change second. CollectPayment runs
    // nested inside the Payment change and raises the reward and Empty at once; only then does the
    // outer Payment reach this listener.
    Recorder recorder(table);
    const std::vector<std::string>& log = recorder.log;
    std::vector<int> collected;
    central->OnTableRewardCollected().Add([&collected](int amount) { collected.push_back(amount); });

    table.CompleteServeSequence();

    ASSERT_EQ(collected.size(), 1u);
    EXPECT_GT(collected[0], 0);
    const std::string reward = "RewardCollected " + std::to_string(collected[0]);
    // The last state event heard says Payment although the table is already Empty, so a late
    // listener must not take the event's value for the current state.
    EXPECT_EQ(log, (std::vector<std::string>{reward, "State Empty", "State Payment", "Reaction Positive"}));
    EXPECT_EQ(ToString(table.State()), "Empty");
    EXPECT_EQ(table.FinalReward(), 0);
    EXPECT_EQ(table.ActiveCustomer(), nullptr);
    (void)group;
}

// Whichever way a visit ends, the group keeps no subscription of the table: the next group's visit
// is not disturbed by the earlier group, and a group raising events after the tables are gone reaches
// nothing (AddressSanitizer reports a call into a freed table).
TEST_F(TableTest, ATableDoneWithAGroupKeepsNoSubscriptionOnIt) {
    struct Case {
        const char* name;
        // Ends one visit at table 0 and returns its group. The reference stays valid because the
        // fixture holds groups through unique_ptr and releases them only in TearDown, so a
        // finished group can still raise events.
        std::function<ICustomerGroupModel&()> endVisit;
    };
    const std::vector<Case> cases = {
        {"paid, collected at once",
         [this]() -> ICustomerGroupModel& {
             ICustomerGroupModel& group = Eating();
             Table(0).OnStateChange().Add([this](TableState s) {
                 if (s == TableState::Payment)
                     Table(0).CollectPayment();
             });
             Table(0).CompleteServeSequence();
             return group;
         }},
        {"paid, collected at the stage's end",
         [this]() -> ICustomerGroupModel& {
             ICustomerGroupModel& group = Eating();
             Table(0).CompleteServeSequence();
             EXPECT_EQ(ToString(Table(0).State()), "Payment");
             // The payment stays on the table until the central collects it here.
             central->CollectPayments();
             return group;
         }},
        {"left angry",
         [this]() -> ICustomerGroupModel& {
             central->UpdateTables({{4, MatchColor::Neutral}});
             ICustomerGroupModel& group = Group(2);
             EXPECT_TRUE(Table(0).AssignCustomer(group));
             // Goes past deciding and tolerance; the extra 1.5 s covers the second or so that an
             // angry group still spends at the table.
             Seconds(balance.DecisionTime() + groupSettings.ToleranceTime() + 1.5f);
             return group;
         }},
        {"reset by the stage's clear",
         [this]() -> ICustomerGroupModel& {
             ICustomerGroupModel& group = Eating();
             central->Clear();
             return group;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ICustomerGroupModel& first = c.endVisit();
        EXPECT_EQ(ToString(Table(0).State()), "Empty");
        EXPECT_EQ(Table(0).ActiveCustomer(), nullptr);

        ICustomerGroupModel& next = Group(1);
        ASSERT_TRUE(Table(0).AssignCustomer(next));
        // Made after the new seating, and no time passes below, so an entry in the log can only
        // come from the earlier group's events.
        Recorder recorder(Table(0));
        // These calls imitate the finished group still raising events. A subscription kept by the
        // table would show as a log entry, a changed state or a lost active customer.
        first.OnCooldownUpdate().Invoke(1, 10);
        first.OnStateChange().Invoke(CustomerGroupState::Eating);
        first.OnRewardGranted().Invoke(5);
        first.OnReaction().Invoke(first, CustomerReaction::Angry);
        first.OnAngryLeaving().Invoke(first);
        EXPECT_EQ(recorder.log, std::vector<std::string>{});
        EXPECT_EQ(ToString(Table(0).State()), "Deciding");
        EXPECT_EQ(Table(0).ActiveCustomer(), &next);
        Table(0).ResetTable();
        // Drops the first case's collecting listener. If it stayed, the second case would be paid
        // at once and not be found in Payment.
        Table(0).OnStateChange().Clear();
    }

    ICustomerGroupModel& last = Eating();
    Table(0).CompleteServeSequence();
    central->CollectPayments();
    // The tables go here, while the group stays in the fixture's list and raises its events
    // afterwards. TearDown resets the central again, which does nothing on an empty pointer.
    central.reset();
    last.OnCooldownUpdate().Invoke(1, 10);
    last.OnReaction().Invoke(last, CustomerReaction::Positive);
    last.OnAngryLeaving().Invoke(last);
    last.OnCustomerLeft().Invoke(last);
}

TEST_F(TableTest, AnAngryGroupLeavesTheTableEmptyWithoutAReward) {
    central->UpdateTables({{4, MatchColor::Neutral}});
    Recorder recorder(Table(0));
    std::vector<std::string>& log = recorder.log;
    ASSERT_TRUE(Table(0).AssignCustomer(Group(2)));
    // Drops the seating's own events, so the log starts at OrderAvailable.
    log.clear();
    // Ends 0.1 s after patience runs out: the group is angry but has not left yet.
    Seconds(balance.DecisionTime() + groupSettings.ToleranceTime() + 0.1f);
    EXPECT_EQ(ToString(Table(0).State()), "AngryCustomer");
    // The table turns Empty only once the angry group has gone, which this wait covers.
    Seconds(1.1f);
    std::erase(log, "CooldownUpdate");
    EXPECT_EQ(log, (std::vector<std::string>{"State OrderAvailable", "State AngryCustomer", "Reaction Angry",
                                             "AngryLeft", "State Empty"}));
    EXPECT_EQ(Table(0).FinalReward(), 0);
}

// A refused call must not change the state, so one Deciding table serves the three cases.
TEST_F(TableTest, OperationsInTheWrongStateFailNamingTheOperationAndTheAllowedStates) {
    central->UpdateTables({{4, MatchColor::Neutral}});
    ASSERT_TRUE(Table(0).AssignCustomer(Group(2)));
    IOrderModel& dish = orders->AddOrder();
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { Table(0).ReceiveOrder(dish); },
         "Can only Receive Order when state is one of WaitingOrder, Eating, OrderIncoming"},
        {[&] { Table(0).CollectOrder(); }, "Can only Collect Order when state is OrderAvailable"},
        {[&] { Table(0).CollectPayment(); }, "Can only Collect Payment when state is Payment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Caught by hand because the message is compared too. A call that returns normally reaches
        // ADD_FAILURE, which records the failure and lets the remaining cases run.
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const Quorvane::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(ToString(Table(0).State()), "Deciding");
    }
}

TEST_F(TableTest, TapsReachTheCentralOnlyWhileTheTableIsInteractableAndTheTagFloatsAboveTheFood) {
    std::vector<int> taps;
    central->OnTableInteracted().Add([&taps](ITableModel& t) { taps.push_back(t.Id()); });
    Table(2).Interact();
    // Table 1 is silenced while table 2 keeps its default, so only the tap on 2 arrives.
    Table(1).SetInteractable(false);
    Table(1).Interact();
    EXPECT_EQ(taps, std::vector<int>{2});

    Table(0).SetFoodPosition({1, 0, 2});
    // The tag sits 4 units above the food: y goes from 0 to 4, while x and z stay.
    EXPECT_EQ(Table(0).GetTagPosition(), (Engine::Vector3{1, 4, 2}));
}

TEST_F(TableTest, OnlyFreeTablesAnswerAGroupSelection) {
    // Table 1 could hold the group of 3 but gets occupied, so it stays silent. Table 0 has 2
    // seats, and table 2 is not in the layout and has none; both answer that they are too small.
    central->UpdateTables({{2, MatchColor::Neutral}, {4, MatchColor::Neutral}});
    ASSERT_TRUE(Table(1).AssignCustomer(Group(1)));
    ICustomerGroupModel& selected = Group(3);
    std::vector<std::string> answers;
    for (int id = 0; id < 3; ++id) {
        Table(id).OnCompatibleCustomerGroupSelected().Add([&answers, id](bool fits) {
            answers.push_back(std::to_string(id) + (fits ? " fits" : " too small"));
        });
    }
    central->SelectCustomerGroup(&selected);
    // Clearing the selection is announced too: the free tables answer false again, just as for a
    // group that does not fit.
    central->SelectCustomerGroup(nullptr);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"0 too small", "2 too small", "0 too small", "2 too small"}));
}

TEST_F(TableTest, ASeatedGroupAnswersTheCarriedDishesOnceItsOrderIsTakenAndTheDishGoesToTheFood) {
    central->UpdateTables({{4, MatchColor::Neutral}});
    ICustomerGroupModel& group = Group(2);
    ASSERT_TRUE(Table(0).AssignCustomer(group));
    // The fixture offers one product, so a dish added on its own fits what the group ordered.
    IOrderModel& carried = orders->AddOrder();
    std::vector<std::string> answers;
    Table(0).OnCompatibleOrderSelected().Add([&answers, &carried](bool compatible, IOrderModel* order) {
        answers.push_back(std::string(compatible ? "true" : "false") + (order == nullptr    ? " none"
                                                                        : order == &carried ? " carried"
                                                                                            : " other"));
    });
    // Gathers the answers to four calls in a fixed order: a list with the dish, an empty list, the
    // dish alone, and null. Once the table answers at all, each call adds one entry.
    auto select = [&] {
        answers.clear();
        central->SelectOrders({&carried});
        central->SelectOrders({});
        central->SelectOrder(&carried);
        central->SelectOrder(nullptr);
        return answers;
    };
    EXPECT_EQ(select(), std::vector<std::string>{}) << "deciding: nothing is awaited yet";
    EXPECT_FALSE(Table(0).CanReceiveOrders({&carried}));

    Seconds(balance.DecisionTime() + 0.1f);
    ASSERT_EQ(Table(0).State(), TableState::OrderAvailable);
    // The order is ready but not yet taken, so nothing fits. The list form then names no dish,
    // whereas the single form hands back the dish it was asked about.
    EXPECT_EQ(select(),
              (std::vector<std::string>{"false none", "false none", "false carried", "false none"}));
    EXPECT_FALSE(Table(0).CanReceiveOrders({&carried}));

    std::vector<std::string> collected;
    central->OnTableOrderCollected().Add([&collected] { collected.push_back("collected"); });
    // Taking the order is the step from which dishes are accepted, as it moves the table to
    // WaitingOrder.
    EXPECT_EQ(Table(0).CollectOrder(), group.SelectedOrders());
    EXPECT_EQ(collected, std::vector<std::string>{"collected"});
    ASSERT_EQ(Table(0).State(), TableState::WaitingOrder);
    // Now both calls with the dish answer true, and the list form names the dish that fits.
    EXPECT_EQ(select(),
              (std::vector<std::string>{"true carried", "false none", "true carried", "false none"}));
    EXPECT_TRUE(Table(0).CanReceiveOrders({&carried}));
    EXPECT_FALSE(Table(0).CanReceiveOrders({}));
    EXPECT_TRUE(Table(0).CanReceiveOrder(&carried));
    EXPECT_FALSE(Table(0).CanReceiveOrder(nullptr));

    // Set before the dish is handed over, since this is where it must end up.
    Table(0).SetFoodPosition({2, 0, 3});
    std::vector<IOrderModel*> received;
    Table(0).OnOrderReceived().Add([&received](IOrderModel& order) { received.push_back(&order); });
    ASSERT_TRUE(Table(0).ReceiveOrder(carried));
    EXPECT_EQ(received, std::vector<IOrderModel*>{&carried});
    // Gives the dish time to arrive before its position and the Eating state are checked.
    Frames(10);
    EXPECT_EQ(carried.Position(), (Engine::Vector3{2, 0, 3}));
    EXPECT_EQ(Table(0).State(), TableState::Eating);
}

}  // namespace
