/*
 * Runs the line, its manager, the spawner and the groups together and checks what becomes of
 * groups that queue, are seated, lose patience or are cleared. The first fixture wires these
 * objects in `Build` and turns their events into entries of `log` and `groups`, where a group's
 * index is also its name in the log. Tests move time on with Seconds or Frames and end walks with
 * ArriveAll, so a group can be examined between being sent somewhere and getting there. The second
 * fixture adds tables, toasts and the interaction handler, to check how selection and seating
 * follow from taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "floor/spawning/CustomerSpawnerModel.h"
#include "floor/spawning/SpawnSelectorModel.h"
#include "floor/tests/LineTestSupport.h"
#include "floor/waiting_line/CustomerInteractionHandler.h"
#include "floor/waiting_line/CustomerManagerModel.h"
#include "floor/waiting_line/CustomerQueueModel.h"
#include "foundation/core/Exceptions.h"
#include "foundation/providers/TimeProvider.h"
#include "service/tests/ComboTestDoubles.h"
#include "ui/shell/ToastModel.h"

namespace {

using namespace FloorTesting;

// Settings such as `balance` have to be changed before `Build`, because the line is created from
// them there. Tests that need no tables use this fixture directly.
class LineTest : public GroupTest {
protected:
    /// The line, its manager and a spawner whose one wave brings a group every `delay` seconds.
    void Build(int places = 5, float delay = 30) {
        // The order matters: the manager is constructed from the spawner and the line, so both
        // must exist first, and the line needs its places before any group comes.
        linePlaces = std::make_unique<TestPlaces>(places, -5.0f);
        waveSettings =
            MapWaveSettings(MapId::Restaurant1,
                            {WavePoolEntrySettings(
                                0, {WaveEntrySettings(1, {GroupSpawnEntrySettings(delay, 1, 1, 0, {})})})});
        spawner = std::make_unique<CustomerSpawnerModel>(
            *groupFactory, *central, Quorvane::TimeProvider::Instance(), *host,
            std::make_unique<SpawnSelectorModel>(waveSettings, random));
        queue = CustomerQueueModelFactory::Create(balance);
        queue->SetQueueSlots(origin[0], linePlaces->All(), lineExit[0]);
        manager = std::make_unique<CustomerManagerModel>(managerSettings, *spawner, *queue, combo);
        manager->SetupRestaurantExit(restaurantExit[0]);
        manager->OnCustomerRemoved().Add(
            [this](ICustomerGroupModel& g) { log.push_back("removed " + Name(g)); });
        manager->OnCustomerReaction().Add([this](ICustomerGroupModel& g, CustomerReaction r) {
            log.push_back((r == CustomerReaction::Positive ? "positive " : "angry ") + Name(g) + " counted " +
                          std::to_string(manager->CustomerCount()));
        });
        manager->OnCustomerAssigned().Add(
            [this](ICustomerGroupModel& g) { log.push_back("assigned " + Name(g)); });
        // Holding the shared pointers keeps each group alive after its removal, so a test can
        // still ask a removed group for its state and the log can still name it.
        spawner->OnCustomerSpawn().Add(
            [this](std::shared_ptr<ICustomerGroupModel> g) { groups.push_back(g); });
        // The stage is loaded last, when the manager and the test's own listeners are in place. No
        // wave is started here; a test that wants automatic groups calls StartWave and StartSpawn.
        spawner->LoadStage(nullptr);
    }
    void TearDown() override {
        // The manager is null when a test never built one or has already reset it.
        if (manager)
            manager->Dispose();
        // The tables let go of their groups before the groups go.
        central->Dispose();
        // The manager goes before the line and the spawner it was constructed from, and the groups
        // go after all three.
        manager.reset();
        queue.reset();
        spawner.reset();
        groups.clear();
        GroupTest::TearDown();
    }
    // Groups are compared by address. One that has not been recorded in `groups` is logged as "?".
    std::string Name(const ICustomerGroupModel& g) const {
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].get() == &g)
                return "g" + std::to_string(i);
        }
        return "?";
    }
    ICustomerGroupModel& Spawn(int size = 1) {
        // The returned pointer is a temporary; the reference stays valid because the spawn
        // listener has stored the group in `groups`.
        return *spawner->SpawnCustomer(size, 1, 0, MatchColor::Neutral, nullptr);
    }
    /// The group of each line place, front first.
    std::vector<ICustomerGroupModel*> Line() const {
        std::vector<ICustomerGroupModel*> line;
        // A free place yields null, so the result has as many elements as the line has places, not
        // as many as it has groups.
        for (const ICustomerGroupSlotModel* place : queue->GroupSlots())
            line.push_back(place->ActiveGroup());
        return line;
    }
    /// Where the last walk of customer `index` of the test ends.
    Engine::Vector3 WalkTarget(size_t index) const { return customers.movers.at(index)->corners.back(); }
    // Assigns the group directly, without a table model or the selection, and uses the same chairs
    // for each group.
    void Seat(ICustomerGroupModel& g) { g.AssignTable(chairs[0], MatchColor::Neutral); }

    TestComboNotifier combo;
    CustomerManagerSettings managerSettings;
    TestPlaces origin{1, -10};
    TestPlaces lineExit{1, -12};
    TestPlaces restaurantExit{1, -14};
    TestPlaces chairs{1, 5};
    std::unique_ptr<TestPlaces> linePlaces;
    MapWaveSettings waveSettings;
    std::unique_ptr<CustomerSpawnerModel> spawner;
    std::unique_ptr<ICustomerQueueModel> queue;
    std::unique_ptr<CustomerManagerModel> manager;
    std::vector<std::shared_ptr<ICustomerGroupModel>> groups;
    std::vector<std::string> log;
};

// With five places the line goes from g0 g1 g2 g3 - to g0 g2 g3 - -. The line then counts 3 while
// the manager still counts 4, because a seated group remains a customer until it is removed.
TEST_F(LineTest, OfFourGroupsTheSecondIsSeatedAndTheTwoBehindItMoveUpOnePlace) {
    Build();
    for (int i = 0; i < 4; ++i)
        Spawn();
    customers.ArriveAll();
    EXPECT_EQ(queue->Count(), 4);
    EXPECT_EQ(groups[3]->State(), CustomerGroupState::Queue);

    Seat(*groups[1]);
    EXPECT_EQ(Line(), (std::vector<ICustomerGroupModel*>{groups[0].get(), groups[2].get(), groups[3].get(),
                                                         nullptr, nullptr}));
    EXPECT_EQ(queue->Count(), 3);
    EXPECT_EQ(manager->CustomerCount(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"assigned g1"}));
    // No arrival is simulated after the seating, so these targets and the states below are those
    // of groups still on their way to the new place.
    EXPECT_EQ(WalkTarget(2), (*linePlaces)[1][0]->Position());
    EXPECT_EQ(WalkTarget(3), (*linePlaces)[2][0]->Position());
    EXPECT_EQ(WalkTarget(0), (*linePlaces)[0][0]->Position());
    // A group moving up keeps its place in the line's countdown.
    EXPECT_EQ(groups[2]->State(), CustomerGroupState::Queue);
}

// The balance limits the line to 4 although the scene has 5 places. At a delay of 0.2 s, three
// seconds would be enough for far more than four groups, so a count of 4 shows the hold. One
// seating lets exactly one group in, which fills the line again.
TEST_F(LineTest, AFullLineStopsTheSpawnerAndASeatingLetsItGoOn) {
    balance = GeneralBalanceSettings(4, 1.0f);
    Build(5, 0.2f);
    spawner->StartWave();
    spawner->StartSpawn();
    Seconds(3);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(queue->Size(), 4);
    customers.ArriveAll();
    Seat(*groups[0]);
    Seconds(1);
    EXPECT_EQ(groups.size(), 5u);
    EXPECT_EQ(queue->Count(), 4);
}

// A line of one place shows two separate moments. When patience ends the line counts 0, yet the
// spawner still waits; only the end of the walk to the line's exit raises the removal and lets the
// next group come.
TEST_F(LineTest, AGroupOutOfPatienceInTheLineFreesItsPlaceAtOnceButTheSpawnerGoesOnOnlyOnceItIsOut) {
    balance = GeneralBalanceSettings(1, 1.0f);
    groupSettings = CustomerGroupSettings(0.1f, 0.5f, 0);
    Build(5, 0.2f);
    spawner->StartWave();
    spawner->StartSpawn();
    Seconds(0.5f);
    ASSERT_EQ(groups.size(), 1u);
    customers.ArriveAll();
    Seconds(3);
    EXPECT_EQ(queue->Count(), 0);
    EXPECT_EQ(WalkTarget(0), lineExit[0][0]->Position());
    EXPECT_EQ(groups.size(), 1u) << "the spawner went on while the group was still walking out";
    // Ends the walk to the exit, which is what turns the departure into a removal.
    customers.ArriveAll();
    EXPECT_EQ(log.back(), "removed g0");
    Seconds(1);
    EXPECT_EQ(groups.size(), 2u);
}

// The reaction listener writes down the manager's count at the moment it is called. Two groups
// were counted, so "counted 1" proves that the removal was finished before the reaction was passed
// on.
TEST_F(LineTest, ASatisfiedGroupIsRemovedBeforeItsReactionIsHeardAndNoLongerCounted) {
    Build();
    Spawn();
    Spawn();
    customers.ArriveAll();
    Seat(*groups[0]);
    log.clear();
    // The group is removed and disposed inside its own call; it finishes that call safely.
    groups[0]->CompleteServeSequence();
    EXPECT_EQ(log, (std::vector<std::string>{"removed g0", "positive g0 counted 1"}));
    EXPECT_EQ(manager->CustomerCount(), 1);
}

// The delay is 30 s, so a group that appears within two frames can only be due to the rush. The
// last part empties the line in the same way after the rush and expects nobody, which ties the
// quick arrival to the rush and not to the empty line alone.
TEST_F(LineTest, ARushWithAnEmptyLineBringsTheNextGroupAtOnce) {
    Build(5, 30);
    spawner->StartWave();
    spawner->StartSpawn();
    Seconds(1);
    ASSERT_TRUE(groups.empty());
    combo.boostStarted.Invoke();
    Frames(2);
    ASSERT_EQ(groups.size(), 1u);
    // Seating the only group of the line during the rush empties the line again.
    customers.ArriveAll();
    Seat(*groups[0]);
    Frames(2);
    EXPECT_EQ(groups.size(), 2u);
    combo.boostEnded.Invoke();
    customers.ArriveAll();
    Seat(*groups[1]);
    Seconds(2);
    EXPECT_EQ(groups.size(), 2u) << "after the rush the delay runs again";
}

TEST_F(LineTest, TheLinesPlacesCanBeSetOnlyOnce) {
    Build();
    try {
        queue->SetQueueSlots(origin[0], linePlaces->All(), lineExit[0]);
        // A fatal failure returns from the test instead of throwing the queue's exception type, so
        // the handler below cannot mistake it for the expected error.
        FAIL() << "a second call was accepted";
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Queue slots can only be set once");
    }
    // The refused call has neither added places nor dropped the first five.
    EXPECT_EQ(queue->GroupSlots().size(), 5u);
}

// The line's size is the smaller of the balance and the scene's places, here 2 of 5 and 2. A group
// without a place is kept apart in WaitingGroups but already counts as a customer of the manager.
TEST_F(LineTest, AGroupWithoutAFreePlaceWaitsAtTheSpawnAndTakesTheFirstPlaceThatFrees) {
    Build(2);
    EXPECT_EQ(queue->Size(), 2) << "the balance allows 5, the scene has 2 places";
    Spawn();
    Spawn();
    ICustomerGroupModel& third = Spawn();
    EXPECT_EQ(queue->WaitingGroups(), (std::vector<ICustomerGroupModel*>{&third}));
    EXPECT_TRUE(customers.movers[2]->corners.empty()) << "the third group did not walk";
    EXPECT_EQ(customers.movers[2]->Position(), origin[0][0]->Position());
    EXPECT_EQ(manager->CustomerCount(), 3);
    customers.ArriveAll();

    Seat(*groups[0]);
    // When g0 leaves, g1 moves to the front first and the waiting group gets the place behind it,
    // so waiting does not let it overtake.
    EXPECT_EQ(Line(), (std::vector<ICustomerGroupModel*>{groups[1].get(), &third}));
    EXPECT_TRUE(queue->WaitingGroups().empty());
    EXPECT_EQ(WalkTarget(2), (*linePlaces)[1][0]->Position());
}

// Runs the same scene once for Clear and once for Dispose: g0 loses patience in the line while g1
// sits at a table.
TEST_F(LineTest, ClearAndDisposeAlsoRemoveGroupsWalkingOutOfTheLine) {
    groupSettings = CustomerGroupSettings(0.1f, 0.5f, 0);
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "Dispose" : "Clear");
        groups.clear();
        log.clear();
        Build();
        ICustomerGroupModel& angry = Spawn();
        Spawn();
        customers.ArriveAll();
        Seat(*groups[1]);
        Seconds(2.5f);
        // Out of patience in the line: the place is free at once and the group walks to the line's exit.
        ASSERT_NE(std::find(log.begin(), log.end(), "angry g0 counted 2"), log.end());
        EXPECT_EQ(Line()[0], nullptr);
        EXPECT_EQ(manager->CustomerCount(), 1);
        EXPECT_EQ(WalkTarget(0), lineExit[0][0]->Position());
        log.clear();
        if (dispose)
            manager->Dispose();
        else
            manager->Clear();
        // The group walking out is no longer in the count of 1 but is removed all the same, after
        // the counted one.
        EXPECT_EQ(log, (std::vector<std::string>{"removed g1", "removed g0"}));
        EXPECT_EQ(manager->CustomerCount(), 0);
        log.clear();
        // Ends any walk and lets any timer run out, so that a callback still attached to a removed
        // group would show up in the log.
        customers.ArriveAll();
        Seconds(3);
        // The message is evaluated only when the check fails, so `front` is not called on an empty
        // log.
        EXPECT_TRUE(log.empty()) << "a removed group called back: " << log.front();
        EXPECT_FALSE(angry.IsCooldownRoutineRunning());
        // `Build` replaces the spawner and the line before the manager, so the old manager must be
        // gone before the next round. The movers are cleared so that index 0 again means the first
        // customer of the round.
        manager.reset();
        customers.movers.clear();
    }
}

class SeatingTest : public LineTest {
protected:
    // Builds the default line for each test, so settings changed in a test body come too late for
    // it.
    void SetUp() override {
        LineTest::SetUp();
        Build();
        // The handler is built on the manager and the tables, hence after `Build` and, in
        // TearDown, disposed before them.
        handler = std::make_unique<CustomerInteractionHandler>(toast, *central, *manager, sounds);
        handler->OnCustomerSelected().Add([this](ICustomerGroupModel* g) {
            log.push_back("selected " + (g != nullptr ? Name(*g) : std::string("none")));
        });
        toast.OnShowLocalizedMessage().Add([this](const Engine::Vector3& at, const std::string& term) {
            toasts.push_back(term);
            toastPositions.push_back(at);
        });
        // Tables of 2, 1 and 4 seats, each with four chairs.
        central->UpdateTables({TableStageSettings(2, MatchColor::Neutral),
                               TableStageSettings(1, MatchColor::Neutral),
                               TableStageSettings(4, MatchColor::Neutral)});
        for (ITableModel* table : central->Tables())
            table->SetupSlots(chairs[0]);
    }
    void TearDown() override {
        handler->Dispose();
        handler.reset();
        LineTest::TearDown();
    }
    ITableModel& Table(size_t id) const { return *central->Tables().at(id); }

    // Declared before `sounds`, whose initializer uses it; members are initialized in the order of
    // declaration.
    ComboTest::CallLog played;
    ComboTest::Sounds sounds{played};
    ToastModel toast;
    std::vector<std::string> toasts;
    std::vector<Engine::Vector3> toastPositions;
    std::unique_ptr<CustomerInteractionHandler> handler;
};

// Selection does not wait for arrival: g0 is selected while walking, and g1's coming does not take
// it away. Seating g0 at the table of 2 moves the selection to g1, the new front of the line.
// Seating g1 leaves it null, and that change is announced too.
TEST_F(SeatingTest, TheFirstGroupIsSelectedAtOnceAndATapOnAFreeTableSeatsItAndPassesTheSelectionOn) {
    Spawn(2);
    EXPECT_EQ(handler->SelectedCustomer(), groups[0].get()) << "selected while still walking";
    Spawn(1);
    EXPECT_EQ(handler->SelectedCustomer(), groups[0].get());
    customers.ArriveAll();
    log.clear();

    Table(0).Interact();
    EXPECT_EQ(Table(0).ActiveCustomer(), groups[0].get());
    EXPECT_EQ(groups[0]->State(), CustomerGroupState::Deciding);
    EXPECT_EQ(handler->SelectedCustomer(), groups[1].get());
    EXPECT_EQ(Line()[0], groups[1].get());
    EXPECT_EQ(log, (std::vector<std::string>{"assigned g0", "selected g1"}));

    // A table that is not free leaves the selection alone.
    log.clear();
    Table(0).Interact();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(handler->SelectedCustomer(), groups[1].get());

    // The last group seated, nobody is left to select.
    Table(2).Interact();
    EXPECT_EQ(handler->SelectedCustomer(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"assigned g1", "selected none"}));
}

// Two customers do not fit the single seat of table 1. The tap changes neither the group nor the
// table; its one effect here is a toast at the position derived from that table.
TEST_F(SeatingTest, ATableTooSmallForTheSelectedGroupShowsTheToastAndKeepsTheSelection) {
    Spawn(2);
    customers.ArriveAll();
    Table(1).Interact();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Main/feedback_table_too_small"}));
    ASSERT_EQ(toastPositions.size(), 1u);
    EXPECT_EQ(toastPositions[0], ToastModel::GetToastPosition(Table(1)));
    EXPECT_EQ(handler->SelectedCustomer(), groups[0].get());
    EXPECT_EQ(groups[0]->State(), CustomerGroupState::Queue);
    EXPECT_EQ(Table(1).State(), TableState::Empty);
}

TEST_F(SeatingTest, TappingAGroupPlaysTheSelectSoundAndSelectsIt) {
    Spawn(1);
    Spawn(1);
    customers.ArriveAll();
    ASSERT_EQ(handler->SelectedCustomer(), groups[0].get());
    ICustomerModel& second = *groups[1]->Customers().front();
    // Click and Interact together must give one sound, not two.
    second.Click();
    second.Interact();
    EXPECT_EQ(played, (std::vector<std::string>{"PlayClientSelect"}));
    EXPECT_EQ(handler->SelectedCustomer(), groups[1].get());
    Table(2).Interact();
    EXPECT_EQ(Table(2).ActiveCustomer(), groups[1].get());
    // The group seated here came from behind, so the selection falls back to g0, which is still
    // first in the line.
    EXPECT_EQ(handler->SelectedCustomer(), groups[0].get());
}

}  // namespace
