// The tutorials of the stages after the first, headless, from a save whose other tutorials are done:
// the player taps what the hand points at, and only that reacts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/stage/IStageModel.h"
#include "engine/camera/Camera.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/screens/StageResultPopup.h"
#include "service/waiter/IWaiterModel.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/SentEvents.h"
#include "tests/e2e/scenarios/TutorialSteps.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/companion/ICompanionModel.h"
#include "world/tutorials/ColorMatchStageTutorial.h"
#include "world/tutorials/ServeReadyStageTutorial.h"
#include "world/tutorials/TableSizeStageTutorial.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialView.h"

namespace {

// Starts one chosen stage with its tutorial step reopened, then taps tables, customers, orders and
// the narrator as the step asks. PlayStageWithTutorial must come first in each test, because it
// starts the session and creates the tapper that the other helpers use. The tests poll the
// tutorial for its groups, tap both what should react and what should not, and finish by comparing
// the names of the events sent.
class StageTutorialsScenarioTest : public ScenarioTest {
protected:
    /// The player's tap on the narrator, on screen; see TutorialSteps::TapNarratorOnScreen.
    ::testing::AssertionResult TapNarrator() {
        // Play is handed over as a callable, so the shared tapping helper can run this fixture's
        // frames itself while it waits.
        return TutorialSteps::TapNarratorOnScreen(
            [this](auto&& holds, int frames) { return Play(holds, frames); });
    }
    // The hold is a static setting that would outlast this test, so it is put back for the next
    // one after the base class has closed the session.
    void TearDown() override {
        ScenarioTest::TearDown();
        StagePlayer::SetHoldAtPopup(false);
    }
    /// Reopens the step on the loaded save and starts its stage from the map's pre-stage popup.
    void PlayStageWithTutorial(const std::string& step, int stageIndex) {
        StartGame();
        ASSERT_TRUE(TutorialSteps::Reopen(step));
        IStageManagerModel& manager = StageManager();
        manager.SetNextStageIndex(stageIndex);
        // The node selected below is the one at stageIndex; it has to be the highest stage, or
        // another stage's popup would be involved.
        ASSERT_EQ(manager.HighestStage(), stageIndex);
        // Cleared before the stage is selected, so the lists compared at the end of each test hold
        // this stage's events only and include its first one.
        SentEvents::Clear();
        StagePlayer::SetHoldAtPopup(false);
        manager.Stages().at(static_cast<std::size_t>(stageIndex))->Select();
        taps = std::make_unique<ScreenTapper>(*map);
    }
    // The index is the table's place in the model's list, not its size or colour; at() throws if
    // there is no such table.
    ITableModel& Table(int index) const { return *model->CustomerCentral().Tables().at(index); }
    IWorkerModel& Cook0() const { return *model->Workshop().WorkerManager().Workers().at(0); }
    /// The first empty table, tapped.
    void TapFreeTable() {
        for (ITableModel* table : model->CustomerCentral().Tables()) {
            // Tables without seats are passed over, since a group could never be seated at one.
            if (table->State() == TableState::Empty && table->Capacity() > 0) {
                taps->TapTable(*table);
                return;
            }
        }
        // Does not stop the test: the caller plays on and will then also fail on the seat that
        // never happens.
        ADD_FAILURE() << "no free table";
    }
    /// The table seating the group.
    ITableModel* TableOf(const ICustomerGroupModel& group) const {
        // Matches the group by address and gives null for one that has no table. The tests
        // dereference the result directly, so it may be called only while the group is seated.
        for (ITableModel* table : model->CustomerCentral().Tables()) {
            if (table->ActiveCustomer() == &group)
                return table;
        }
        return nullptr;
    }
    bool AnyTableInteractable() const {
        for (ITableModel* table : model->CustomerCentral().Tables()) {
            if (table->Interactable())
                return true;
        }
        return false;
    }
    // Takes null as "not there yet", because the tests poll for groups that the tutorial has not
    // created at the start.
    static bool InState(const ICustomerGroupModel* group, CustomerGroupState state) {
        return group != nullptr && group->State() == state;
    }
    // Plays its frames without a condition. The count is cut to a whole number, so a wait can be a
    // fraction of a frame short but never long.
    void Wait(float seconds) {
        Play([] { return false; }, static_cast<int>(seconds * FramesPerSecond));
    }
    /// Plays the colour tutorial to its end, or leaves it while it waits for the green customer's pick.
    void PlayColourTutorial(bool leaveWhileGreenIsAwaited);
};

// The colour stage: red, then blue, then green picked out of the line past the second blue customer,
// each at the table of its colour; the first order taken ends it.
TEST_F(StageTutorialsScenarioTest, TheColourTutorialSeatsEachColourAtItsTableAndEndsAtTheFirstOrder) {
    PlayColourTutorial(false);
}

// The game closes while the tutorial waits for the green customer to be picked: the customers outlive the
// tutorial, and the pick the closing floor makes calls nothing of it once it is gone.
TEST_F(StageTutorialsScenarioTest, ClosingWhileTheColourTutorialAwaitsItsGreenCustomerIsSafe) {
    // Nothing is checked after the early return; the test passes when the teardown runs through
    // without a crash.
    PlayColourTutorial(true);
}

// Shared by the two tests above, so that the one that leaves early has gone through exactly the
// same steps up to the wait for green.
void StageTutorialsScenarioTest::PlayColourTutorial(bool leaveWhileGreenIsAwaited) {
    PlayStageWithTutorial("ColorMatch", 2);
    auto& tutorial = TutorialSteps::Sequence<ColorMatchStageTutorial>(TutorialStepId::ColorMatch);
    std::vector<std::pair<int, bool>> seatings;
    // Builds one listener per table. The table number is copied, as the parameter is gone once the
    // lambda returns, while the list is shared by reference and is declared before the listeners
    // that write to it.
    const auto seat = [&seatings](int table) {
        return
            [&seatings, table](ICustomerGroupModel&, bool matched) { seatings.emplace_back(table, matched); };
    };
    ScopedListener<ICustomerGroupModel&, bool> seated0(Table(0).OnCustomerAssigned(), seat(0));
    ScopedListener<ICustomerGroupModel&, bool> seated1(Table(1).OnCustomerAssigned(), seat(1));
    ScopedListener<ICustomerGroupModel&, bool> seated2(Table(2).OnCustomerAssigned(), seat(2));
    ASSERT_TRUE(
        Play([&] { return InState(tutorial.BlueClient(), CustomerGroupState::Queue); }, FramesPerSecond * 20))
        << "the blue customer never reached the line";
    // Taken only after blue has reached the line, when the tutorial has created both customers.
    // The references are used to the end of the test to compare addresses.
    ICustomerGroupModel& red = *tutorial.RedClient();
    ICustomerGroupModel& blue = *tutorial.BlueClient();
    EXPECT_TRUE(red.Interactable());
    EXPECT_FALSE(blue.Interactable()) << "only the red customer reacts first";
    // Both wrong tables are tapped first, and the second of waiting gives a wrong seating time to
    // happen before the list is checked.
    taps->TapTable(Table(2));
    taps->TapTable(Table(1));
    Wait(1);
    EXPECT_TRUE(seatings.empty()) << "the blue and green tables refuse the first seat";
    taps->TapTable(Table(0));
    ASSERT_TRUE(Play([&] { return Table(0).ActiveCustomer() == &red; }, FramesPerSecond * 5));
    EXPECT_TRUE(blue.Interactable()) << "then blue is added";
    taps->TapTable(Table(2));
    ASSERT_TRUE(Play([&] { return Table(2).ActiveCustomer() == &blue; }, FramesPerSecond * 5));

    ASSERT_TRUE(Play([&] { return InState(tutorial.GreenClient(), CustomerGroupState::Queue); },
                     FramesPerSecond * 20))
        << "the green customer never reached the line";
    ICustomerGroupModel& green = *tutorial.GreenClient();
    ICustomerGroupModel& secondBlue = *tutorial.SecondBlueClient();
    // Green stands in the line but must not react yet; checking before and after the narrator's
    // tap shows that the tap is what unlocks it.
    EXPECT_FALSE(green.Interactable()) << "the line waits for the narrator's tap";
    ASSERT_TRUE(TapNarrator());
    ASSERT_TRUE(green.Interactable());
    // Leaves while the tutorial is still waiting for the pick. The listeners here go with the
    // function's scope, and the teardown then closes the floor around the waiting customers.
    if (leaveWhileGreenIsAwaited)
        return;
    // Green is behind the second blue customer, so it has to be picked by a tap of its own before
    // the table is tapped; tapping any one member picks the group.
    taps->TapCustomer(*green.Customers().front());
    Wait(0.5f);
    taps->TapTable(Table(1));
    ASSERT_TRUE(Play([&] { return Table(1).ActiveCustomer() == &green; }, FramesPerSecond * 5))
        << "the green customer was picked out of the line past the second blue one";
    // Lists table and match in the order of seating: red at 0, blue at 2, green at 1. An extra
    // seating or a missed match would change the list.
    EXPECT_EQ(seatings, (std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {1, true}}))
        << "every guided seat earns the colour-match bonus";

    // Stops half a second before the delay is over: for a delay of three seconds it waits 2.5, and
    // all three groups must still be deciding.
    Wait(ColorMatchStageTutorial::ORDER_DELAY_TIME - 0.5f);
    for (ICustomerGroupModel* group : {&red, &blue, &green})
        EXPECT_EQ(group->State(), CustomerGroupState::Deciding) << "no order before three seconds";
    ASSERT_TRUE(
        Play([&] { return InState(&blue, CustomerGroupState::OrderAvailable); }, FramesPerSecond * 3));
    // Checked in the same frame in which blue became ready, so the three orders have to open
    // together and not one after another.
    EXPECT_TRUE(InState(&red, CustomerGroupState::OrderAvailable));
    EXPECT_TRUE(InState(&green, CustomerGroupState::OrderAvailable));
    // Having the orders open is not enough to finish the step; it ends when the waiter takes the
    // first one.
    EXPECT_FALSE(tutorial.Completed());
    taps->TapTable(Table(2));
    ASSERT_TRUE(Play([&] { return tutorial.Completed(); }, FramesPerSecond * 10))
        << "the order taken at the blue table ends the tutorial";
    EXPECT_TRUE(GameSession::Current()->TutorialModel()->IsStepCompleted("ColorMatch"));
    EXPECT_EQ(SentEvents::TutorialNames(),
              (std::vector<std::string>{"tuto_2_start", "tuto_2_first_assign", "tuto_2_second_assign",
                                        "tuto_2_get_client", "tuto_2_third_assign"}));

    // Read before the table is cleared, so that the zero at the end is a real change and not the
    // value it had from the start.
    EXPECT_GT(secondBlue.CooldownLockedTime(), 0) << "the second blue customer waits locked in the line";
    // The red table is cleared by hand, as its group's leaving would; the waiting customer takes it.
    Table(0).ResetTable();
    taps->TapTable(Table(0));
    ASSERT_TRUE(Play([&] { return Table(0).ActiveCustomer() == &secondBlue; }, FramesPerSecond * 5));
    EXPECT_EQ(secondBlue.CooldownLockedTime(), 0) << "seated after the end, it loses patience normally";
}

// The counter stage: a first customer served with a counter item alone, then a second one whose dish
// and item are fetched one after the other and served in one trip.
TEST_F(StageTutorialsScenarioTest, TheCounterTutorialServesReadyItemsOnlyWhenTheScriptAllowsThem) {
    PlayStageWithTutorial("ServeReady", 3);
    auto& tutorial = TutorialSteps::Sequence<ServeReadyStageTutorial>(TutorialStepId::ServeReady);
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    int cooking = 0;
    // Listens from before the first customer arrives, so any work started by this cook during the
    // first service is counted and the zero below covers all of it.
    ScopedListener<> started(Cook0().OnStartWork(), [&] { ++cooking; });
    ASSERT_TRUE(
        Play([&] { return InState(tutorial.Client(), CustomerGroupState::Queue); }, FramesPerSecond * 20));
    ICustomerGroupModel& first = *tutorial.Client();
    TapFreeTable();
    ASSERT_TRUE(Play(
        [&] {
            // Accepts the later state too, so the poll still succeeds if the order has already
            // been taken by the time it looks.
            return first.State() == CustomerGroupState::OrderAvailable ||
                   first.State() == CustomerGroupState::WaitingOrder;
        },
        FramesPerSecond * 20));
    ASSERT_NE(tutorial.GetReadyOrder(), nullptr);
    EXPECT_FALSE(tutorial.GetReadyOrder()->Interactable()) << "the item waits for the narrator's tap";
    ASSERT_TRUE(TapNarrator());
    // Keeps the first item's address: the tutorial points to a replacement once this one is handed
    // out, and the poll below detects the change by comparing addresses.
    IOrderModel& item = *tutorial.GetReadyOrder();
    ASSERT_TRUE(item.Interactable());
    taps->TapOrder(item);
    ASSERT_TRUE(Play([&] { return tutorial.GetReadyOrder() != &item; }, FramesPerSecond * 10))
        << "the counter never handed the item out";
    EXPECT_FALSE(tutorial.GetReadyOrder()->Interactable()) << "the replacing item cannot be tapped";
    Wait(1);
    taps->TapTable(*TableOf(first));
    // The tutorial moves on to its second customer after the first is served, so a different
    // address is the sign that the item arrived.
    ASSERT_TRUE(Play([&] { return tutorial.Client() != &first; }, FramesPerSecond * 10))
        << "the counter item was never served";
    EXPECT_EQ(cooking, 0) << "the first customer is served without a cook";
    ICustomerGroupModel& second = *tutorial.Client();
    ASSERT_TRUE(Play([&] { return InState(&second, CustomerGroupState::Queue); }, FramesPerSecond * 20));
    EXPECT_TRUE(narrator.IsShowing());
    bool walking = false;
    // Keeps the start of the walk and ignores the stop, so a walk that ends before the next poll
    // is not missed. It is set up before the tap that sends the customer off.
    ScopedListener<bool> moves(second.OnMoving(), [&](bool moving) {
        if (moving)
            walking = true;
    });
    TapFreeTable();
    ASSERT_TRUE(Play([&] { return walking; }, FramesPerSecond * 3));
    // Checked as soon as the walk is seen, with no further frames, so a narrator that hides only
    // on arrival fails here.
    EXPECT_FALSE(narrator.IsShowing()) << "the narrator hides when the new customer starts walking";
    ASSERT_TRUE(
        Play([&] { return InState(&second, CustomerGroupState::OrderAvailable); }, FramesPerSecond * 20));
    // This first tap on the table only takes the order; the same table is tapped again at the end
    // to serve it.
    taps->TapTable(*TableOf(second));
    ASSERT_TRUE(
        Play([&] { return InState(&second, CustomerGroupState::WaitingOrder); }, FramesPerSecond * 10));
    // The dish must still be cooking when the item is tapped. If it were already done, the check
    // below that the pick-up finishes it would prove nothing.
    ASSERT_TRUE(Play([&] { return Cook0().ActiveOrder() != nullptr && Cook0().ActiveOrder()->IsPreparing(); },
                     FramesPerSecond * 10))
        << "the dish is still cooking when the item is picked";
    IOrderModel& dish = *Cook0().ActiveOrder();
    EXPECT_FALSE(dish.Interactable());
    ASSERT_TRUE(tutorial.GetReadyOrder()->Interactable());
    bool picked = false;
    // Set up before the tap, since the pick-up is announced once and the checks that follow depend
    // on its moment.
    ScopedListener<IOrderModel&> tray(model->Waiter().OnFoodCollected(),
                                      [&](IOrderModel&) { picked = true; });
    taps->TapOrder(*tutorial.GetReadyOrder());
    ASSERT_TRUE(Play([&] { return picked; }, FramesPerSecond * 10)) << "the item never reached the tray";
    EXPECT_TRUE(dish.Ready()) << "the cooking dish is finished at the item's pick-up";
    EXPECT_TRUE(dish.Interactable());
    // Tables stay closed until both the item and the dish have been fetched and the narrator has
    // been tapped, which is what forces a single trip.
    EXPECT_FALSE(AnyTableInteractable()) << "no table between the two pick-ups";
    taps->TapOrder(dish);
    // Blocked input shows that the narrator is waiting for a tap, so this waits for the dish to be
    // fetched before tapping him.
    ASSERT_TRUE(Play([&] { return narrator.IsBlockInputEnabled(); }, FramesPerSecond * 10));
    EXPECT_FALSE(AnyTableInteractable());
    ASSERT_TRUE(TapNarrator());
    EXPECT_TRUE(AnyTableInteractable());
    taps->TapTable(*TableOf(second));
    ASSERT_TRUE(Play([&] { return tutorial.Completed(); }, FramesPerSecond * 15));
    EXPECT_TRUE(GameSession::Current()->TutorialModel()->IsStepCompleted("ServeReady"));
    // The names must match in full and in order, so a step that is skipped, repeated or sent early
    // fails here.
    EXPECT_EQ(SentEvents::TutorialNames(),
              (std::vector<std::string>{"tuto_3_start", "tuto_3_place_first_client", "tuto_3_grab_first_item",
                                        "tuto_3_serve_first_item", "tuto_3_place_second_client",
                                        "tuto_3_get_order", "tuto_3_grab_second_item",
                                        "tuto_3_grab_third_item", "tuto_3_serve_final_items"}));
}

// The table-size stage: the pair at the big table, the single customer picked past the second pair to
// the small one; the step stays running until the result popup's next button.
TEST_F(StageTutorialsScenarioTest, TheTableSizeTutorialSeatsByCapacityAndGuidesThroughTheResults) {
    PlayStageWithTutorial("TableSize", 5);
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    auto& tutorial = TutorialSteps::Sequence<TableSizeStageTutorial>(TutorialStepId::TableSize);
    std::vector<float> arrivals;
    const float start = Engine::Time::time();
    // Records when each group is added, to check the spacing. The common start cancels out in the
    // differences: arrivals at 0.3, 1.3 and 2.3 give 1.0 and 2.0.
    ScopedListener<ICustomerGroupModel&> added(
        model->CustomerManager().OnCustomerAdded(),
        [&](ICustomerGroupModel&) { arrivals.push_back(Engine::Time::time() - start); });
    ASSERT_TRUE(Play([&] { return tutorial.FirstGroup() != nullptr; }, FramesPerSecond * 10));
    ASSERT_TRUE(Play([&] { return InState(tutorial.ThirdGroup(), CustomerGroupState::Queue); },
                     FramesPerSecond * 20));
    // Exactly three, so no group was added before the listener was in place, and the indices used
    // below exist.
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 1.0f, 0.05f) << "groups at 0, 1 and 2 s";
    EXPECT_NEAR(arrivals[2] - arrivals[0], 2.0f, 0.05f);
    ICustomerGroupModel& pair = *tutorial.FirstGroup();
    ICustomerGroupModel& single = *tutorial.ThirdGroup();
    EXPECT_TRUE(pair.Interactable());
    // All the groups and both tables are checked before the first tap, so the guiding is shown to
    // be in force from the start and not only after a wrong tap.
    EXPECT_FALSE(tutorial.SecondGroup()->Interactable());
    EXPECT_FALSE(single.Interactable());
    EXPECT_FALSE(Table(0).Interactable()) << "only table 2 reacts first";
    EXPECT_TRUE(Table(2).Interactable());
    taps->TapTable(Table(2));
    ASSERT_TRUE(Play([&] { return Table(2).ActiveCustomer() == &pair; }, FramesPerSecond * 5));
    // Together with the half second further down this gives the seated pair about three seconds,
    // enough to show that its order is being held back.
    Wait(2.5f);
    ASSERT_TRUE(TapNarrator());
    ASSERT_TRUE(single.Interactable());
    taps->TapCustomer(*single.Customers().front());
    Wait(0.5f);
    EXPECT_EQ(pair.State(), CustomerGroupState::Deciding)
        << "the pair orders only after the single is seated";
    taps->TapTable(Table(0));
    ASSERT_TRUE(Play([&] { return Table(0).ActiveCustomer() == &single; }, FramesPerSecond * 5))
        << "the single customer is picked past the second group";
    // The pair's order opens only now that the single customer sits, and the step must still be
    // running after it.
    ASSERT_TRUE(
        Play([&] { return pair.State() == CustomerGroupState::OrderAvailable; }, FramesPerSecond * 10));
    EXPECT_FALSE(tutorial.Completed());

    StagePlayer& screens = *StagePlayer::Current();
    // Set before the bot starts, so the stage's end leaves the results open for the rest of the
    // step.
    screens.SetHoldAtResults(true);
    StartBot();
    ASSERT_TRUE(PlayUntilStopped(300)) << "the stage never ended";
    ASSERT_TRUE(Play([&] { return screens.AtResults(); }, FramesPerSecond * 10));
    EXPECT_FALSE(tutorial.Completed()) << "the step runs on into the result popup";
    StageResultPopup& popup = *screens.ResultPopup();
    ASSERT_TRUE(Play([&] { return screens.ResultsReady(); }, FramesPerSecond * 20));
    // The narrator appears after the results are ready, so his blocking of input is waited for
    // separately; until his tap neither button may react.
    ASSERT_TRUE(Play([&] { return narrator.IsBlockInputEnabled(); }, FramesPerSecond * 2));
    EXPECT_FALSE(popup.NextButton()->Interactable());
    EXPECT_FALSE(popup.MapButton()->Interactable());
    ASSERT_TRUE(TapNarrator());
    EXPECT_TRUE(popup.NextButton()->Interactable()) << "only the next button reacts";
    TutorialSteps::ExpectHandDrawn(tutorial, "next", *Engine::Camera::main(), dataDir);
    EXPECT_FALSE(popup.MapButton()->Interactable());
    // Presses the button that is switched off: the press must do nothing, and the second of
    // waiting gives a wrong exit time to show.
    popup.MapButton()->Press();
    Wait(1);
    EXPECT_TRUE(screens.AtResults());
    EXPECT_FALSE(tutorial.Completed());
    // The one press that is allowed: it both leaves the results and ends the step, so completion
    // is polled rather than read at once.
    popup.NextButton()->Press();
    ASSERT_TRUE(Play([&] { return tutorial.Completed(); }, FramesPerSecond * 5));
    EXPECT_TRUE(GameSession::Current()->TutorialModel()->IsStepCompleted("TableSize"));
    // One step sends both groups of names, the first from the seating and the second from the
    // results, and the closing event comes last.
    EXPECT_EQ(
        SentEvents::TutorialNames(),
        (std::vector<std::string>{"tuto_4_big_table", "tuto_4_dialog", "tuto_4_client", "tuto_4_small_table",
                                  "tuto_8_start", "tuto_8_dialogue", "tuto_8_end", "tutorial_complete"}));
}

}  // namespace
