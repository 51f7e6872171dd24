// A new player's first minutes from an empty data folder, scripted taps only: the black screen, the first
// stage started by the game itself, its tutorial played through one service, the results, and the saga
// map's hand leading to the second stage and its Play button.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/camera/CameraDrag.h"
#include "economy/energy/IEnergyModel.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "floor/spawning/ICustomerSpawnerModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"
#include "service/helpers/IPlayerHelperManagerModel.h"
#include "service/kitchen/ITrashModel.h"
#include "service/screens/IStageManagerUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "tests/e2e/scenarios/FirstLaunchScenario.h"
#include "tests/e2e/scenarios/SaveFile.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/saga_map/SagaMapUIView.h"
#include "world/saga_map/SagaStageView.h"

namespace {

// One frame either way: an event raised inside a frame is seen by the frame loop at its end.
bool AboutFrames(int frames, int expected) {
    // The tolerance is inclusive on both sides: with 96 expected, 95, 96 and 97 pass and 94 or 98
    // fail.
    return std::abs(frames - expected) <= 1;
}

// The accessors reach the saga map, its popup and the tutorial hand through the current session
// without null checks, so a session must be running before they are called. They look things up
// anew on each call and keep nothing, which lets the test poll them frame by frame.
class FirstLaunchTutorialTest : public FirstLaunchScenario {
protected:
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    static ISagaStageView& Node(int index) {
        // at() throws for an index past the last stage, and a negative index becomes a huge one in
        // the cast and throws as well.
        return *Saga().View()->Stages().at(static_cast<std::size_t>(index));
    }
    static IStageManagerUIView& StagePopup() {
        // Skips the IsValueCreated check that StagePopupOpen makes, so call it only once
        // StagePopupOpen has held.
        return Saga().UIController()->StageManagerUI().View().Value();
    }
    static bool StagePopupOpen() {
        auto& view = Saga().UIController()->StageManagerUI().View();
        return view.IsValueCreated() && view.Value().IsOpen();
    }
    // The lookup hands the sequence back through its second argument and the pointer is
    // dereferenced at once, so the SelectStage sequence has to exist by then. The test asks after
    // the map's tutorial has started.
    static TutorialHand& SelectStageHand() {
        TutorialSequence* sequence = nullptr;
        GameSession::Current()->TutorialView()->TryGetTutorialSequence(TutorialStepId::SelectStage, sequence);
        return *sequence->Hand();
    }
    /// Whether the saga map's screen, every restaurant upgrade button on the map, the first stage's node
    /// and the map's drag all take the player's input.
    static std::vector<bool> MapInput() {
        auto& screen = dynamic_cast<SagaMapUIView&>(*Saga().UIView());
        // Starts true and is and-ed with each button, so true means that all buttons are on, or
        // that none were found, while false means that at least one is off. The test expects false
        // first and true later, so a map without buttons would fail the first comparison.
        bool buttons = true;
        for (Engine::GameObject* root :
             Engine::SceneManager::GetSceneByName(SceneNames::SagaMap)->GetRootGameObjects())
            for (RestaurantUIView* restaurant : root->GetComponentsInChildren<RestaurantUIView>(true))
                for (ButtonBehaviourUI* button :
                     restaurant->GetGameObject()->GetComponentsInChildren<ButtonBehaviourUI>(true))
                    buttons = buttons && button->Interactable();
        // The order of these four entries is the contract with the expected vectors and their
        // failure message: screen, restaurants, stage 0, drag.
        return {screen.GetGameObject()->GetComponentInChildren<Engine::CanvasGroup>(true)->Interactable(),
                buttons, dynamic_cast<SagaStageView&>(Node(0)).Enabled(), Saga().CameraDrag()->DragEnabled()};
    }
    // Compares each table with the flag, so passing false asks that all tables are off, which is
    // stronger than "not all are on". With one table on and one off, both questions answer false.
    bool AllTablesInteractable(bool interactable) const {
        for (ITableModel* table : model->CustomerCentral().Tables())
            if (table->Interactable() != interactable)
                return false;
        return true;
    }
    /// The hand of the first stage's tutorial shows, at that point.
    static bool HandShownAt(Engine::Vector3 point) {
        TutorialHand* hand = Tutorial().Hand();
        return hand != nullptr && hand->GetGameObject()->ActiveInHierarchy() &&
               (hand->GetTransform()->Position() - point).Magnitude() < 0.01f;
    }
};

// One continuous run in which each phase starts from the state the last one left, so the blocks
// cannot be reordered. The listeners are locals of the test body and stay attached to its end,
// which is why counters such as hints and spawned are read once for the tutorial and again after
// the stage.
TEST_F(FirstLaunchTutorialTest, TheFirstStageTeachesOneServiceAndTheMapLeadsOnToTheSecondStage) {
    StagePlayer::SetPlaying(false);
    StartSession();
    Frame();
    EXPECT_TRUE(Black()) << "black from the start";
    PlayUntilTheTutorialStarts();
    EXPECT_TRUE(StageManager().IsRunning()) << "the first stage started by itself";
    EXPECT_EQ(StageManager().CurrentStageIndex(), 0);
    EXPECT_TRUE(Black()) << "still black right after the start";
    // The energy model was ready before the game started the stage: its bar is full, not unset.
    const IEnergyModel& energy = *GameSession::Current()->EnergyModel();
    EXPECT_EQ(energy.CurrentEnergy(), energy.MaxEnergy());

    // The floor is the script's: no table takes taps, the waiter one tapped action at a time, no hint and
    // no customer but the script's until its customer has left.
    EXPECT_TRUE(AllTablesInteractable(false));
    EXPECT_TRUE(model->WaiterInteractionHandler().LockForOnlyOneAction());
    EXPECT_TRUE(StageManager().LockStageFinished()) << "the stage cannot end before the script";
    // The value -1 means "not seen yet". The two counts are never reset, so they cover the
    // tutorial first and then the whole stage.
    int hints = 0, spawned = 0, spawnFrame = -1, decidingFrame = -1, orderFrame = -1;
    ScopedListener<Engine::Vector3> hint(model->PlayerHelperManager().OnDisplayHelper(),
                                         [&](Engine::Vector3) { ++hints; });
    // Has to be attached before the customer is due at 1.6 s. The two waits for the black screen
    // below take just under 1.5 s together.
    ScopedListener<std::shared_ptr<ICustomerGroupModel>> spawn(
        model->CustomerManager().CustomerSpawner().OnCustomerSpawn(),
        [&](const std::shared_ptr<ICustomerGroupModel>& group) {
            // Later groups are only counted; without this return they would overwrite the frames
            // noted for the tutorial's customer.
            if (++spawned > 1)
                return;
            spawnFrame = Now();
            // Plain Add is used because a ScopedListener declared in this callback would be
            // destroyed on return, long before the group decides or orders.
            group->OnStartDecidingState().Add([&] { decidingFrame = Now(); });
            group->OnStartOrderAvailableState().Add([&] { orderFrame = Now(); });
        });
    // A predicate that never holds makes Play a plain wait. This one stops two frames short of
    // half a second, so at 60 frames per second black is checked after 28 frames, just before it
    // may lift.
    Play([] { return false; }, FramesPerSecond / 2 - 2);
    EXPECT_TRUE(Black()) << "black for half a second of real time";
    // Runs a full second further and looks once, so the two checks place the lift between about
    // 0.5 s and 1.5 s.
    Play([] { return false; }, FramesPerSecond);
    EXPECT_FALSE(Black()) << "the black lifts after half a second";

    SeatTheCustomer();
    // Multiplying before dividing keeps the fraction: at 60 frames per second 60 * 8 / 5 is 96,
    // whereas 8 / 5 alone would be 1 in integers.
    EXPECT_TRUE(AboutFrames(spawnFrame - tutorialStart, FramesPerSecond * 8 / 5))
        << "the customer comes 1.6 s after the start, not " << spawnFrame - tutorialStart << " frames";
    // Read from the balance settings so that the check follows a changed value. With a decision
    // time of 3 s and 60 frames per second, half of it is 90 frames; the cast drops any fraction,
    // which the one-frame tolerance absorbs.
    const float decision = GameSession::Current()->GameBalance()->GeneralSettings()->DecisionTime();
    EXPECT_TRUE(AboutFrames(orderFrame - decidingFrame, static_cast<int>(decision / 2 * FramesPerSecond)))
        << "the customer decides in half the usual time, not " << orderFrame - decidingFrame << " frames";

    // Nobody takes the order: after 3 s the hand points at the table's order point.
    const Engine::Vector3 orderPoint = Table0().OrderOrigin() + Engine::Vector3{0, 1, 0};
    ASSERT_TRUE(Play([&] { return HandShownAt(orderPoint); }, FramesPerSecond * 5)) << "no hint at the order";
    // Play returned on the frame the hand appeared, so Now() is that moment. The 5 s above is only
    // the limit for giving up; the 3 s delay is pinned here.
    EXPECT_TRUE(AboutFrames(Now() - orderFrame, FramesPerSecond * 3));

    bool collected = false, cooked = false;
    int actions = 0;
    // This listener and the next two are attached before the tap, so nothing that the tap sets off
    // can be missed.
    ScopedListener<> collect(Table0().OnOrderCollected(), [&] { collected = true; });
    ScopedListener<IWorkerModel&> cook(Cook0().OnOrderComplete(), [&](IWorkerModel&) { cooked = true; });
    ScopedListener<const WaiterAction&> action(model->WaiterInteractionHandler().OnActionAdded(),
                                               [&](const WaiterAction&) { ++actions; });
    taps->TapTable(Table0());
    ASSERT_TRUE(Play([&] { return collected; }, FramesPerSecond * 20)) << "the order was not taken";
    // While the dish cooks, the waiter takes no tap.
    actions = 0;
    // The count was zeroed first because taking the order may have added actions of its own;
    // whatever is counted from here on belongs to this tap.
    taps->TapTable(Table0());
    Play([] { return false; }, FramesPerSecond / 2);
    // A precondition of the next check: once the dish is ready a tap may rightly queue an action,
    // and a count of zero would no longer show that taps are ignored during cooking.
    ASSERT_FALSE(cooked) << "the dish was ready before the tap could be ignored";
    EXPECT_EQ(actions, 0) << "a tap queued a waiter action while the dish cooked";
    ASSERT_TRUE(Play([&] { return cooked; }, FramesPerSecond * 30)) << "the dish was never cooked";
    Play([] { return false; }, 2);
    ASSERT_NE(Cook0().ActiveOrder(), nullptr);
    taps->TapOrder(*Cook0().ActiveOrder());
    // The waiter still works one tapped action at a time, so the dish gets a second to be picked
    // up before the table is tapped to serve it.
    Play([] { return false; }, FramesPerSecond);
    taps->TapTable(Table0());
    // Fetched while the group is still at the table, so that the listener is in place before it
    // can leave.
    ICustomerGroupModel* customer = Customer();
    bool left = false;
    ScopedListener<ICustomerGroupModel&> leave(customer->OnCustomerLeft(),
                                               [&](ICustomerGroupModel&) { left = true; });
    ASSERT_TRUE(Play([&] { return left; }, FramesPerSecond * 40)) << "the customer never paid and left";
    const int leftFrame = Now();
    EXPECT_EQ(hints, 0) << "an idle hint showed during the tutorial";
    EXPECT_EQ(spawned, 1) << "the stage's own customers came during the tutorial";
    EXPECT_TRUE(StageManager().IsRunning());

    bool stopped = false;
    // Attached while the script still holds the stage open through LockStageFinished, so the stop
    // cannot come before anyone listens.
    ScopedListener<> stop(StageManager().OnStageStopped(), [&] { stopped = true; });
    ASSERT_TRUE(Play([] { return Tutorials().IsFirstStageTutorialCompleted(); }, FramesPerSecond * 30));
    // The two timing checks form a chain: the customer leaves, the line appears on that frame, and
    // the tutorial completes 2 s later. The second relies on Play having returned on the frame of
    // completion.
    EXPECT_TRUE(AboutFrames(LineFrame("Main/tutorial_1_6"), leftFrame)) << "the last line comes as it leaves";
    EXPECT_TRUE(AboutFrames(Now() - LineFrame("Main/tutorial_1_6"), FramesPerSecond * 2))
        << "the last line shows for 2 s";
    EXPECT_FALSE(StageManager().LockStageFinished());
    // Compares the whole list, so a missing, repeated, extra or reordered event fails. The map's
    // tutorial later adds three more names to the same list.
    EXPECT_EQ(SentEvents::TutorialNames(),
              (std::vector<std::string>{"tutorial_begin", "tuto_begin", "tuto_1_table", "tuto_1_order",
                                        "tuto_1_dish", "tuto_1_serve", "tuto_line"}));
    // The floor is handed back, the bin too.
    EXPECT_TRUE(AllTablesInteractable(true));
    EXPECT_FALSE(model->WaiterInteractionHandler().LockForOnlyOneAction());
    EXPECT_TRUE(model->WaiterInteractionHandler().Enabled());
    EXPECT_TRUE(model->Trash().Interactable());

    // The stage's other customers come, wait in vain with a hint over them and leave; then it ends.
    ASSERT_TRUE(Play([&] { return stopped; }, FramesPerSecond * 180)) << "the first stage never ended";
    EXPECT_GT(spawned, 1) << "the stage's own customers never came after the tutorial";
    EXPECT_GT(hints, 0) << "the idle hints never came back";

    StagePlayer& results = *StagePlayer::Current();
    ASSERT_TRUE(Play([&] { return results.ResultsReady(); }, FramesPerSecond * 20)) << "no results";
    TapNamed("MapButton");
    ASSERT_TRUE(
        Play([] { return Saga().IsOpen() && Tutorials().HasAnyTutorialStarted(); }, FramesPerSecond * 10))
        << "the saga map's tutorial never started";

    // The map leads to the second stage only: the hand 1.2 right of and 1 above it, pointing right.
    EXPECT_TRUE(energy.HasInfiniteEnergy()) << "the first stages are played with unlimited energy";
    // The reference is kept to the end of the test: the same hand is followed from the map to the
    // popup and is finally checked to be hidden.
    TutorialHand& hand = SelectStageHand();
    EXPECT_TRUE(hand.GetGameObject()->ActiveInHierarchy());
    EXPECT_LT(
        (hand.GetTransform()->Position() - (Node(1).Position() + Engine::Vector3{1.2f, 1, 0})).Magnitude(),
        0.01f);
    EXPECT_EQ(hand.AdditionalRotation(), (Engine::Vector3{0, 0, -90}));
    const std::vector<bool> mapInput = MapInput();
    EXPECT_EQ(mapInput, (std::vector<bool>{false, false, false, false}))
        << "screen, restaurants, stage 0, drag";
    TapNamed("SagaStage_0");
    // Gives a popup time to open, since a check right after the tap could pass merely because
    // nothing had happened yet.
    Play([] { return false; }, FramesPerSecond / 2);
    EXPECT_FALSE(StagePopupOpen()) << "the first stage's node took a tap";

    TapNamed("SagaStage_1");
    ASSERT_TRUE(Play(StagePopupOpen, FramesPerSecond)) << "the second stage's node took no tap";
    EXPECT_FALSE(StagePopup().CloseButton()->Interactable());
    EXPECT_FALSE(StagePopup().UpgradeButton()->Interactable());
    // Once the popup has opened, the hand points down at the top of its Play button.
    Engine::Camera& camera = *Saga().Camera();
    // The button's place is measured once, while the hand's is read again on each poll. Both are
    // compared in screen coordinates, so a difference in depth does not count.
    const Engine::Vector3 play =
        camera.WorldToScreenPoint(StagePopup().PlayButton()->GetTransform()->Position());
    const auto handAbovePlay = [&] {
        const Engine::Vector3 at = camera.WorldToScreenPoint(hand.GetTransform()->Position());
        // With Play at (400, 200), a hand at (401, 260) passes: 1 to the side and 60 above. One at
        // (401, 225) is too low, and one at (403, 260) is too far to the side.
        return std::abs(at.x - play.x) < 2 && at.y - play.y > 30 && at.y - play.y < 90;
    };
    ASSERT_TRUE(Play(handAbovePlay, FramesPerSecond * 2)) << "the hand never came to the Play button";
    EXPECT_EQ(hand.AdditionalRotation(), Engine::Vector3{});

    bool secondStarted = false;
    // Attached after the first stage has started, so the flag can only be set by a later start.
    ScopedListener<> second(StageManager().OnStageStarted(), [&] { secondStarted = true; });
    TapNamed("PlayButton");
    ASSERT_TRUE(Play([&] { return secondStarted; }, FramesPerSecond * 5)) << "Play started no stage";
    EXPECT_EQ(StageManager().CurrentStageIndex(), 1);
    EXPECT_FALSE(hand.GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Tutorials().HasAnyTutorialStarted());
    // The same four inputs that were all off during the map's tutorial must all be back; here true
    // for the restaurants means that no button stayed off.
    EXPECT_EQ(MapInput(), (std::vector<bool>{true, true, true, true}))
        << "screen, restaurants, stage 0, drag";
    EXPECT_TRUE(StagePopup().CloseButton()->Interactable());
    EXPECT_TRUE(StagePopup().UpgradeButton()->Interactable());
    EXPECT_EQ(SentEvents::TutorialNames(),
              (std::vector<std::string>{"tutorial_begin", "tuto_begin", "tuto_1_table", "tuto_1_order",
                                        "tuto_1_dish", "tuto_1_serve", "tuto_line", "tuto_5_start",
                                        "tuto_5_level_open", "tuto_5_play_button"}));

    bool flushed = false;
    // Added before Flush is called, so the event is caught even if it is raised at once. Its bool
    // is ignored; the save file read below is the evidence.
    ApplicationSession::Persistence()->OnFlush().Add([&](bool) { flushed = true; });
    ApplicationSession::Persistence()->Flush(false);
    // The file is read only after the flush has been reported; read earlier, it could still hold
    // the state before it.
    ASSERT_TRUE(Play([&] { return flushed; }, FramesPerSecond * 5));
    // Collects the completed steps in file order, and a step without a "completed" entry counts as
    // not done. The comparison then demands exactly these two, in this order.
    std::vector<std::string> completed;
    const nlohmann::json save = SaveFile::Read(dataDir);
    for (const auto& step : save["model"]["gameSessionData"]["tutorial"]["steps"])
        if (step.value("completed", false))
            completed.push_back(step["step"].get<std::string>());
    EXPECT_EQ(completed, (std::vector<std::string>{"BasicStage", "SelectStage"}));
}

// The counterpart of the hint check in the long run: there nobody takes the order, here the table
// is tapped as soon as the customer is seated.
TEST_F(FirstLaunchTutorialTest, AnOrderTakenWithinThreeSecondsBringsNoHint) {
    StartSession();
    PlayUntilTheTutorialStarts();
    SeatTheCustomer();
    taps->TapTable(Table0());
    bool collected = false;
    ScopedListener<> collect(Table0().OnOrderCollected(), [&] { collected = true; });
    ASSERT_TRUE(Play([&] { return collected; }, FramesPerSecond * 3)) << "the order was not taken at once";
    // Waits past the 3 s after which the hint would have come, so its absence means something.
    // Only a hand at the order point counts; one shown elsewhere does not fail the test.
    Play([] { return false; }, FramesPerSecond * 4);
    EXPECT_FALSE(HandShownAt(Table0().OrderOrigin() + Engine::Vector3{0, 1, 0}));
}

TEST_F(FirstLaunchTutorialTest, TheFirstStageStartsWhenTheSagaMapLoadsLate) {
    // Must come before StartSession, so that the delay is in place when the session loads its
    // scenes.
    Engine::SceneManager::HoldBack(SceneNames::SagaMap, 30);
    StartSession();
    PlayUntilTheTutorialStarts();
    EXPECT_TRUE(StageManager().IsRunning());
    EXPECT_EQ(StageManager().CurrentStageIndex(), 0);
    // Shows that the map did load in the end, so the stage's start is not explained by a map that
    // never came.
    EXPECT_NE(Engine::SceneManager::GetSceneByName(SceneNames::SagaMap), nullptr);
}

}  // namespace
