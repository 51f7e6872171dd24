// The saga map's scene on a headless session: its nodes' looks, its defaults, the buildings' evolution
// looks and the restaurants' upgrade buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/map/MapTemplates.h"
#include "app/map/SagaMapTemplates.h"
#include "app/session/GameSession.h"
#include "common/camera/ICameraBoundsManager.h"
#include "common/stage/IStageModel.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioJournal.h"
#include "engine/input/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteStyles.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/holders/RemoteRestaurantManagerSettings.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/restaurants/CutsceneContainerView.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantModel.h"
#include "world/restaurants/RestaurantManagerView.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/restaurants/RestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/restaurants/RestaurantView.h"
#include "world/restaurants/RestaurantVisualDatabase.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/SagaMapCloud.h"
#include "world/saga_map/SagaMapController.h"
#include "world/saga_map/SagaStageButton.h"
#include "world/saga_map/SagaStageController.h"
#include "world/saga_map/SagaStageTrackView.h"
#include "world/saga_map/SagaStageView.h"
#include "world/saga_map/StageContainer.h"

namespace {

/// A session on a fresh save, stepped until the saga map is open; nobody taps for the player.
class SagaMapTest : public AppProcessTest {
protected:
    // The automatic player is switched off and the map templates are registered before the process
    // starts, so both are in force from its first frame.
    void SetUp() override {
        AppProcessTest::SetUp();
        SetPlayerPlaying(false);
        MapTemplates::Register();
        StartProcess();
        ASSERT_TRUE(StepUntilSagaMapOpen());
    }
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    static SagaMapController& Path() { return dynamic_cast<SagaMapController&>(*Saga().Controller()); }
    // The bounds-checked access throws for an index without a stage, and the reference cast throws
    // for a view of another type, so a wrong node never gives a silent result.
    static SagaStageView& Node(int index) {
        return dynamic_cast<SagaStageView&>(Path().Stages().at(static_cast<size_t>(index))->View());
    }
    static IStageModel& Stage(int index) {
        return *GameSession::Current()->StageManager()->Stages().at(index);
    }
    // Counts a star as shown when it is either empty or full; one in neither state is hidden. A
    // stage with three goals and two earned stars gives 3 here and 2 from StarsFull.
    static int StarsShown(const SagaStageView& node) {
        int shown = 0;
        for (AnimatedGoalIconUI* star : node.Stars())
            shown += star->IsEmpty() || star->IsFull() ? 1 : 0;
        return shown;
    }
    static int StarsFull(const SagaStageView& node) {
        int full = 0;
        for (AnimatedGoalIconUI* star : node.Stars())
            full += star->IsFull() ? 1 : 0;
        return full;
    }
};

TEST_F(SagaMapTest, TheUpgradeArrowsPointTheWayTheirTapScrollsTheMap) {
    // The renderer draws images unturned, so each arrow's own sprite must show its direction.
    Engine::Render::SpriteStyles styles;
    // Reads the style file from the resources on disk, which gives the label drawn for each sprite
    // name.
    styles.Load(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Sprites" / "styles.json");
    Engine::GameObject* indicator = Engine::GameObject::Find("UpgradeIndicator");
    ASSERT_NE(indicator, nullptr);
    const struct {
        const char* button;
        const char* label;
    } cases[] = {{"TopButton", "↑"}, {"BottomButton", "↓"}};
    for (const auto& c : cases) {
        Engine::Transform* arrow = indicator->GetTransform()->Find(c.button);
        ASSERT_NE(arrow, nullptr) << c.button;
        const auto* image = arrow->GetGameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr) << c.button;
        // The label comes from the sprite's style and not from the node's name, so two arrows with
        // swapped sprites would fail here.
        EXPECT_EQ(styles.Find(image->Sprite()).label, c.label) << c.button;
        EXPECT_EQ(arrow->LocalEulerAngles().z, 0.0f) << c.button << " is drawn unturned";
    }
}

TEST_F(SagaMapTest, ANodeShowsTheLookOfItsStageAndItsTrackIsGreyOnlyWhileTheStageIsLocked) {
    // Stage 0 of the defaults has three goals, as the stages after it.
    ASSERT_EQ(Stage(1).Goals().size(), 3u);
    // One state of the stage model with the node's expected appearance: progress and stars go in,
    // look and marker come out.
    struct Row {
        StageProgress progress;
        int stars;
        SagaStageVisual look;
        bool marker;
    };
    // Completed gives two looks: with 2 of 3 stars the node is Unlocked, and only all 3 make it
    // Completed. A stage with progress Unlocked is the one to play next, so it looks Selected and
    // is the only row with the marker.
    const Row rows[] = {{StageProgress::Locked, 0, SagaStageVisual::Locked, false},
                        {StageProgress::Unlocked, 0, SagaStageVisual::Selected, true},
                        {StageProgress::Completed, 2, SagaStageVisual::Unlocked, false},
                        {StageProgress::Completed, 3, SagaStageVisual::Completed, false}};
    for (const Row& row : rows) {
        // Both values go into the model before the sync, because StaticSync brings the node to the
        // state the model has at that moment.
        Stage(1).SetProgress(row.progress);
        Stage(1).SetStars(row.stars);
        Path().Stages()[1]->StaticSync();
        const SagaStageView& node = Node(1);
        SCOPED_TRACE(static_cast<int>(row.look));
        EXPECT_EQ(node.CurrentVisual(), row.look);
        // Checks both directions: the button of the expected look is on, and the buttons of the
        // other looks are off.
        for (SagaStageButton* button : node.Buttons())
            EXPECT_EQ(button->GetGameObject()->ActiveSelf(), button->Visual() == row.look);
        // The marker may be missing altogether, which counts as not shown. The && stops at a
        // missing node, so the later Find chain is not followed through null.
        EXPECT_EQ(Engine::GameObject::Find("SagaStage_1")->GetTransform()->Find("NavIndicator") != nullptr &&
                      Engine::GameObject::Find("SagaStage_1")
                          ->GetTransform()
                          ->Find("NavIndicator")
                          ->GetGameObject()
                          ->ActiveSelf(),
                  row.marker);
        EXPECT_EQ(StarsShown(node), 3);
        EXPECT_EQ(StarsFull(node), row.stars);
        ASSERT_NE(node.TrackView(), nullptr);
        auto* track = node.TrackView()->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        // Saturation 0 is the grey track and 1 the coloured one. Only the Locked row expects 0.
        EXPECT_FLOAT_EQ(track->GetMaterial().GetFloat(SagaStageTrackView::SATURATION),
                        row.progress == StageProgress::Locked ? 0.0f : 1.0f);
    }
    // A track belongs to the stage it leads to, so there is none in front of stage 0.
    EXPECT_EQ(Node(0).TrackView(), nullptr) << "the first stage has no segment";
    // The label counts from 1 while the indices count from 0.
    EXPECT_EQ(Engine::GameObject::Find("SagaStage_0")
                  ->GetTransform()
                  ->Find("Labels")
                  ->Find("StageNumber")
                  ->GetGameObject()
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "1");
}

TEST_F(SagaMapTest, AOneGoalStageShowsItsStarInTheCentreAndTwoStarsFillingInOneSyncSoundOnce) {
    SagaStageView& node = Node(2);
    // Changes only the view, so the single star is tested without a stage that has one goal.
    node.SetStarsNumber(1);
    EXPECT_EQ(StarsShown(node), 1);
    Engine::Transform* central = node.GetTransform()->Find("Labels")->Find("Stars")->Find("CentralStar");
    const Engine::Vector3 at = node.Stars().front()->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, central->LocalPosition().x);
    EXPECT_FLOAT_EQ(at.y, central->LocalPosition().y);

    // Stage 1 finished with two of its three stars: one animated sync fills both, one sound is heard.
    Stage(1).SetProgress(StageProgress::Completed);
    Stage(1).SetStars(2);
    // Cleared just before the sync, so the count below covers nothing that was played while the
    // map opened.
    Engine::AudioJournal::Clear();
    bool done = false;
    // A coroutine needs a behaviour in the scene to run it, so the test brings its own object and
    // destroys it at the end.
    auto* runner = Engine::GameObject::Create("SyncRunner")->AddComponent<CoroutineRunnerBehaviour>();
    // The lambda captures nothing on purpose. A coroutine's parameters are kept in its frame, but
    // captures live in the lambda object, which is gone after this statement. The flag is passed
    // by reference and has to stay alive until the routine ends.
    runner->StartCoroutine([](ISagaStageController* stage, bool& end) -> Engine::Routine {
        co_yield stage->AnimatedSync(true);
        end = true;
    }(Path().Stages()[1].get(), done));
    ASSERT_TRUE(StepUntil([&] { return done; }, 300));
    EXPECT_EQ(StarsFull(Node(1)), 2);
    const auto& played = Engine::AudioJournal::PlayedClips();
    // Two stars fill in this sync, so one sound per star would give 2.
    EXPECT_EQ(std::count(played.begin(), played.end(), "StageStarEarned"), 1);
    Engine::GameObject::DestroyImmediate(runner->GetGameObject());
}

TEST_F(SagaMapTest, WithTheLastRestaurantUnlockedTheFogAndTheCameraBoundSitAtTheLastStage) {
    const int last = static_cast<int>(Saga().View()->Stages().size()) - 1;
    const int restaurants =
        static_cast<int>(RemoteRestaurantManagerSettings::Instance().Restaurants()->size());
    // Writes the last restaurant's index straight into the save model: with five restaurants, 4.
    // No restaurant remains whose start could limit the path.
    ApplicationSession::Persistence()
        ->GameSaveFile()
        ->Model()
        ->GameSessionData->RestaurantManagerData->HighestUnlockedRestaurant = restaurants - 1;
    // The save was changed behind the controller's back, so it has to be told to work out the fog
    // again.
    Path().UpdateFog();
    const float lastZ = Saga().View()->Stages()[static_cast<size_t>(last)]->Position().z;
    // With the last stage at z 100, the fog sits at 102 and the camera's upper bound at 85.
    EXPECT_FLOAT_EQ(Saga().View()->SagaCloud().GetTransform()->Position().z, lastZ + 2.0f);
    EXPECT_FLOAT_EQ(Saga().View()->CameraBounds().SafeTop()->Position().z, lastZ - 15.0f);
}

TEST_F(SagaMapTest, ALockedRestaurantsFirstStageShowsTheStarsItStillNeedsAndTappingTheFrontierOpensThePopup) {
    // Index 1 is the first restaurant that a fresh save still has locked; the ASSERT below
    // confirms this before the node's look is judged.
    const int first = (*RemoteRestaurantManagerSettings::Instance().Restaurants())[1].StartingStage();
    ASSERT_TRUE(Stage(first).RestaurantLocked());
    const SagaStageView& locked = Node(first);
    EXPECT_EQ(locked.CurrentVisual(), SagaStageVisual::RestaurantLocked);
    EXPECT_EQ(locked.GetTransform()->Find("Labels")->Find("LockedRestaurant")->GetGameObject()->ActiveSelf(),
              true);
    // The lock label takes the place of the stars, so exactly one of the two nodes is on.
    EXPECT_EQ(locked.GetTransform()->Find("Labels")->Find("Stars")->GetGameObject()->ActiveSelf(), false);

    bool opened = false;
    GameSession::Current()->StageManager()->OnOpen().Add([&](bool) { opened = true; });
    // HighestStage is the furthest stage the player has reached, and a tap on its node has to
    // arrive at the stage manager's open event.
    Node(GameSession::Current()->StageManager()->HighestStage()).Click();
    EXPECT_TRUE(opened) << "a tap on the frontier node selects its stage";
}

TEST_F(SagaMapTest, TheSceneHasAPlacePerStageAnAnchorPerRestaurantAndTheDatabaseNamesEveryRestaurant) {
    const auto stages = RemoteStageManagerSettings::Instance().Stages();
    const auto restaurants = RemoteRestaurantManagerSettings::Instance().Restaurants();
    ISagaMapView& view = *Saga().View();
    // An ASSERT, because the loop below compares neighbouring containers and relies on the list
    // being complete.
    ASSERT_EQ(view.StageContainers().size(), stages->size());
    EXPECT_EQ(view.Stages().size(), stages->size());
    // Starts at 1, since each place is compared with the one before it and the first has no track.
    for (size_t i = 1; i < view.StageContainers().size(); ++i) {
        EXPECT_GT(view.StageContainers()[i]->GetTransform()->Position().z,
                  view.StageContainers()[i - 1]->GetTransform()->Position().z);
        EXPECT_NE(view.StageContainers()[i]->Track(), nullptr) << i;
    }
    const auto& pivots = view.RestaurantManager().RestaurantPivots();
    ASSERT_EQ(pivots.size(), restaurants->size());
    const RestaurantVisualDatabase& database = *RestaurantVisualDatabase::Instance();
    for (size_t id = 0; id < restaurants->size(); ++id) {
        // A restaurant may only start at a stage that exists, or its gate would lie beyond the end
        // of the path.
        EXPECT_LT((*restaurants)[id].StartingStage(), static_cast<int>(stages->size()));
        if (id > 0) {
            EXPECT_GT(pivots[id]->GetTransform()->Position().z, pivots[id - 1]->GetTransform()->Position().z);
        }
        Engine::GameObject* cutscene =
            Engine::Resources::Instantiate(database.GetRestaurantAnimation(static_cast<int>(id)));
        ASSERT_NE(cutscene, nullptr);
        auto* container = cutscene->GetComponent<CutsceneContainerView>();
        // Validate returns the problems it finds, so an empty result means a well-formed building.
        EXPECT_TRUE(CutsceneContainerView::Validate(*container).empty());
        std::vector<int> ids;
        // A building needs one step per goal, numbered from 0 without gaps: four goals expect the
        // ids 0, 1, 2, 3.
        for (size_t step = 0; step < (*restaurants)[id].Goals().size(); ++step)
            ids.push_back(static_cast<int>(step));
        EXPECT_EQ(container->Ids(), ids);
        EXPECT_EQ(database.GetRestaurantVisualId(static_cast<int>(id)), static_cast<MapVisualId>(id));
        // Removed at once, so the buildings of earlier rounds do not pile up in the open scene.
        Engine::GameObject::DestroyImmediate(cutscene);
    }
}

// The looks of a building of four steps shown: which still looks are on.
std::vector<bool> Shown(CutsceneContainerView& container) {
    // Position i is the look of level i. Four steps give five flags: the initial look of each
    // step, then the final look of the last.
    std::vector<bool> shown;
    for (const CutsceneState& state : container.States())
        shown.push_back(state.InitialState()->GetTransform()->Find("Look")->GetGameObject()->ActiveSelf());
    // The final look of a step is otherwise covered by the initial look of the next one. The last
    // step has no successor, so its final look is added separately.
    shown.push_back(
        container.States().back().FinalState()->GetTransform()->Find("Look")->GetGameObject()->ActiveSelf());
    return shown;
}

TEST_F(SagaMapTest, ABuildingShowsExactlyTheLookOfItsLevelAlsoAfterAJumpOfSeveralLevels) {
    auto* go = Engine::Resources::Instantiate(SagaMapTemplates::RESTAURANT_VIEW);
    auto* building = go->GetComponent<RestaurantView>();
    building->SetDatabase(*RestaurantVisualDatabase::Instance());
    // The database and the id are set before Initialize, which then has what it needs to bring up
    // the building's container.
    building->SetId(1);
    building->Initialize();
    CutsceneContainerView& container = *building->Container();
    EXPECT_EQ(Shown(container), (std::vector<bool>{true, false, false, false, false})) << "level 0";
    building->DisableDefaultState();
    // The argument is the step that was finished, not the level: step 0 leads to level 1, so the
    // second flag is on.
    building->EvolveRestaurant(0);
    EXPECT_EQ(Shown(container), (std::vector<bool>{false, true, false, false, false})) << "level 1";
    // Jumps from level 1 to level 4 over two steps. The look of level 1 must go off although the
    // steps between were never shown.
    building->EvolveRestaurant(3);
    EXPECT_EQ(Shown(container), (std::vector<bool>{false, false, false, false, true})) << "full level";

    // Back to level 1, so the animated call below has a jump to make as well.
    building->EvolveRestaurant(0);
    auto* runner = go->AddComponent<CoroutineRunnerBehaviour>();
    bool done = false;
    runner->StartCoroutine([](RestaurantView* view, bool& end) -> Engine::Routine {
        co_yield view->AnimatedEvolveRestaurant(3);
        end = true;
    }(building, done));
    // No frame has passed yet: a started coroutine runs up to its first wait at once, and by then
    // the still looks are already off.
    EXPECT_EQ(Shown(container), (std::vector<bool>{false, false, false, false, false}))
        << "the step plays alone";
    // A paused timeline holds the step.
    Engine::PlayableDirector* timeline = container.GetState(3)
                                             .AnimationState()
                                             ->GetTransform()
                                             ->Find("Timeline")
                                             ->GetGameObject()
                                             ->GetComponent<Engine::PlayableDirector>();
    timeline->Pause();
    // Far more frames than the step needs to show its end. That it is still not done proves the
    // routine waits for the timeline and not for a fixed time.
    StepUntil([] { return false; }, 180);
    EXPECT_FALSE(done);
    timeline->Play();
    ASSERT_TRUE(StepUntil([&] { return done; }, 180));
    EXPECT_EQ(Shown(container), (std::vector<bool>{false, false, false, false, true}))
        << "one look after a jump";

    // Without a timeline the step ends at once on its final look.
    container.GetState(2).AnimationState()->SetReferences({});
    // Initialized again after its references were emptied, so the state works without the timeline
    // it had found before.
    container.GetState(2).AnimationState()->Initialize();
    bool instant = false;
    runner->StartCoroutine([](CutsceneContainerView* c, bool& end) -> Engine::Routine {
        co_yield c->AnimateStateChange(2);
        end = true;
    }(&container, instant));
    // Checked without stepping a frame: the routine has to run to its end inside StartCoroutine.
    EXPECT_TRUE(instant);
    Engine::GameObject::DestroyImmediate(go);
}

TEST_F(SagaMapTest, AGateLockedButtonIgnoresThePulseAndItsTapShowsTheMessageAboveIt) {
    const auto& pivots = Saga().View()->RestaurantManager().RestaurantPivots();
    RestaurantUIView& view = *pivots[0]->UIView();
    IRestaurantModel& restaurant =
        *GameSession::Current()->SagaMapModel()->RestaurantManager().Restaurants()[0];
    // A second controller on a button that the session's own controller already serves. The lock
    // set below is therefore known to this one only.
    RestaurantUIController controller(restaurant, view, *GameSession::Current()->StageManager());
    std::vector<Engine::Vector3> toasts;
    auto token = GameSession::Current()->ToastModel()->OnShowLocalizedMessage().Add(
        [&](const Engine::Vector3& at, const std::string&) { toasts.push_back(at); });
    controller.SetIsLocked(true);
    // Asks for the pulse while locked. The request must leave the view unchanged, and the same
    // call has to work after unlocking.
    controller.ShowUpgradableButtonAnimation(true);
    EXPECT_FALSE(view.IsUpgradable());
    view.UpgradeButton()->OnDelayedClick().Invoke();
    // The session's own controller of the button answers the tap as well as the test's.
    ASSERT_FALSE(toasts.empty());
    // The message appears 1.6 above the button in world units: for a button at y 2, at y 3.6. The
    // tolerance covers float rounding.
    for (const Engine::Vector3& at : toasts)
        EXPECT_NEAR(at.y - view.UpgradeButtonPosition().y, 1.6f, 1e-4f);
    controller.SetIsLocked(false);
    controller.ShowUpgradableButtonAnimation(true);
    EXPECT_TRUE(view.IsUpgradable());

    restaurant.SetMaxUpgrades();
    // Created after the upgrades are complete, so the badge has to come from Initialize reading
    // the restaurant's state and not from an upgrade event.
    RestaurantUIController later(restaurant, view, *GameSession::Current()->StageManager());
    later.Initialize();
    EXPECT_FALSE(view.UpgradeButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view.MaxUpgradesButton()->ActiveSelf())
        << "a fully upgraded restaurant starts with the badge";
    // The handler writes to the local list of toasts, so it must not stay subscribed after the
    // test's end.
    GameSession::Current()->ToastModel()->OnShowLocalizedMessage().Remove(token);
}

}  // namespace

namespace {

/// A session whose restaurant settings put the fog of the next restaurant far beyond the path's end.
class SagaMapFogOffsetTest : public AppProcessTest {};

// Uses the plain process fixture, because SagaMapTest already starts the game in its SetUp, before
// a test body could write the settings.
TEST_F(SagaMapFogOffsetTest, AFogOffsetPastTheLastStageIsCutAtTheLastStage) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the process starts and reads it.
    std::ofstream(dataDir / "remote-config.json") << R"({"restaurantSettings": {"restaurantSettings": [
        {"restaurantId": 0, "startingStage": 0, "cloudOffset": 2, "goals": [0]},
        {"restaurantId": 1, "startingStage": 12, "cloudOffset": 500, "goals": [3, 10, 16, 22]}]}})";
    SetPlayerPlaying(false);
    MapTemplates::Register();
    StartProcess();
    // Both the session and the saga manager are still missing in the first frames, so each is
    // tested before it is used.
    ASSERT_TRUE(StepUntil(
        [] {
            GameSession* session = GameSession::Current();
            return session != nullptr && session->SagaManager() != nullptr &&
                   session->SagaManager()->IsOpen();
        },
        2000));
    ISagaMapManager& saga = *GameSession::Current()->SagaManager();
    // Confirms that the settings file was taken in. With a default offset the positions below
    // could be right without any cut.
    ASSERT_EQ(RemoteRestaurantManagerSettings::Instance().Restaurants()->at(1).CloudOffset(), 500);
    const auto& stages = saga.View()->Stages();
    const float lastZ = stages.back()->Position().z;
    // The position is the one used when no further restaurant is left: the last stage plus the
    // usual small offset, instead of the 500 from the settings.
    EXPECT_FLOAT_EQ(saga.View()->SagaCloud().GetTransform()->Position().z,
                    lastZ + SagaMapController::CLOUD_OFFSET);
    // The camera's bound follows the same cut, so the player cannot scroll into empty space behind
    // the path.
    EXPECT_FLOAT_EQ(saga.View()->CameraBounds().SafeTop()->Position().z,
                    lastZ - SagaMapController::BOUNDS_OFFSET);
}

}  // namespace
