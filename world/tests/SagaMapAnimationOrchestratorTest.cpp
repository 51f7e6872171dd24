// The post-stage sequence and the restaurant reveal on the saga map, with the map's parts recording what
// they are asked to do and where the camera stands when they are asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/camera/CameraDrag.h"
#include "common/camera/CameraTouchInputHandler.h"
#include "common/camera/ICameraBoundsManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "floor/tests/FloorSounds.h"
#include "foundation/routines/CoroutineRunner.h"
#include "service/stage/StageModelFactory.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "ui/shell/ToastModel.h"
#include "world/restaurants/IRestaurantController.h"
#include "world/restaurants/IRestaurantManagerView.h"
#include "world/restaurants/RestaurantModel.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/saga_map/ISagaBottomBarUIController.h"
#include "world/saga_map/ISagaMapController.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageController.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"
#include "world/saga_map/SagaMapCloud.h"
#include "world/saga_map/StageContainer.h"
#include "world/tests/SagaMapTestDoubles.h"

namespace {

using Journal = std::vector<std::string>;

// Each stage's place lies this far beyond the previous one.
constexpr float kStageSpacing = 4;

// Rounds z to the nearest whole number, halves away from zero, so small float errors left by a
// glide do not change the text: 22.4 gives "@22".
std::string At(float z) {
    return "@" + std::to_string(static_cast<int>(std::lround(z)));
}

// A stage's place on the map and nothing more. Position() is the one answer that carries
// information; the setters do nothing, the routines are empty and the pivots are null, so what a
// test observes comes from the node's journal and not from its view.
class NodeView final : public ISagaStageView {
public:
    explicit NodeView(float z) : z(z) {}
    Engine::Event<>& OnClick() override { return none; }
    Engine::Event<>& OnExplosionTriggered() override { return none; }
    Engine::Event<>& OnPlayGoalSound() override { return none; }
    Engine::Vector3 Position() const override { return {0, 0, z}; }
    Engine::Transform* UIPivot() const override { return nullptr; }
    Engine::Transform* StarsPivot() const override { return nullptr; }
    const std::vector<SagaStageButton*>& Buttons() const override { return buttons; }
    void SetStageLocked() override {}
    void SetStageUnlocked() override {}
    void SetHighestUnlockedStage() override {}
    void SetStageComplete() override {}
    void SetStageRestaurantLocked() override {}
    void SetNavIndicatorActive(bool) override {}
    void SetPosition(const Engine::Vector3&) override {}
    void SetStageNumber(int) override {}
    void SetStarsNumber(int) override {}
    void FillStars(int) override {}
    void AnimatedFillstars(int) override {}
    void Enable() override {}
    void Disable() override {}
    Engine::Routine AnimatedAndWaitFillStars(int) override { return Engine::EmptyRoutine(); }
    Engine::Routine PlayAndWaitStageUnlockFeedback(bool) override { return Engine::EmptyRoutine(); }
    void UpdateLockedRestaurantProgress(int, int) override {}
    void SetTrackSaturation(bool) override {}
    void SetTrackView(SagaStageTrackView*) override {}
    void TriggerExplosionFeedback() override {}

private:
    float z;
    // One event serves the click, explosion and goal sound accessors, so a listener added to one
    // of them would hear all three. No test here raises it.
    Engine::Event<> none;
    std::vector<SagaStageButton*> buttons;
};

/// A node that notes its fills and its unlock with where the camera stood.
class Node final : public ISagaStageController {
public:
    // The place follows from the id, as 4 * id: stage 5 stands at z 20, which must agree with the
    // container of the same index that the fixture creates. The journal and the camera transform
    // are borrowed and must outlive the node.
    Node(int id, Journal& journal, Engine::Transform& camera)
        : data(id), view(kStageSpacing * static_cast<float>(id)), journal(journal), camera(camera) {
        auto settings = std::make_shared<StageSettings>(
            id, StageGoalSettings(StageGoalType::ServeCustomer, {1, 2, 3}), StageConstraintSettings(0, 5), 0,
            1, 0, std::vector<TableStageSettings>{});
        model = StageModelFactory().Create(data, settings);
    }
    Engine::Event<ISagaStageController*>& OnProgressChange() override { return progress; }
    Engine::Event<ISagaStageController*, int>& OnStarsAcquired() override { return stars; }
    // Hands out the same event as OnProgressChange, so the two cannot be told apart through a
    // node. The tests raise the path's events instead.
    Engine::Event<ISagaStageController*>& OnRestaurantUnlocked() override { return progress; }
    IStageModel& Model() const override { return *model; }
    ISagaStageView& View() const override { return view; }
    void StaticSync() override {}
    // With waiting, two frames pass between "fill and wait" and "filled", so an entry that lands
    // between the two shows that the caller did not wait. Without waiting it writes "fill" and
    // ends with no yield.
    Engine::Routine AnimatedSync(bool wait) override {
        Note(wait ? "fill and wait" : "fill");
        if (wait) {
            co_yield nullptr;
            co_yield nullptr;
            Note("filled");
        }
    }
    // Notes the unlock when the routine runs, then takes one frame.
    Engine::Routine PlayUnlockCycle() override {
        Note("unlock");
        co_yield nullptr;
    }
    void TriggerRestaurantUnlockAnimation() override { Note("burst"); }
    void Dispose() override {}

private:
    void Note(const std::string& what) {
        // Composes entries such as "stage 5 filled @22": the id comes from the model and the place
        // from the camera at this moment, not from the node's own z.
        journal.push_back("stage " + std::to_string(model->Id()) + " " + what + " " +
                          At(camera.Position().z));
    }

    // Declared before the model that is created from it, so it is constructed earlier and
    // destroyed later.
    StageData data;
    std::unique_ptr<IStageModel> model;
    // Mutable because the const View() has to hand out a reference that callers may change.
    mutable NodeView view;
    Journal& journal;
    Engine::Transform& camera;
    Engine::Event<ISagaStageController*> progress;
    Engine::Event<ISagaStageController*, int> stars;
};

/// A building that notes its cutscene (with the time and the camera) and its still look.
class Building final : public IRestaurantController {
public:
    // The first stage's model belongs to a node, so that node has to outlive the building.
    Building(int id, IStageModel& firstStage, Journal& journal, Engine::Transform& camera)
        : settings(id, 0, 0, {4, 8}), model(settings, firstStage, toast), journal(journal), camera(camera) {}
    Engine::Event<IRestaurantController*>& OnLevelChange() override { return levelChange; }
    IRestaurantModel& Model() const override { return model; }
    void Initialize() override {}
    // The still look is noted without camera or time, because the test that expects it checks just
    // its place in the order.
    void SyncView() override {
        journal.push_back("restaurant " + std::to_string(settings.RestaurantId()) + " still");
    }
    Engine::Routine AnimatedSyncView() override {
        // The time is written in tenths of a second and stands last, as in "restaurant 0 cutscene
        // @20 t15" for 1.5 seconds. The cutscene test reads the digits after the last letter t, so
        // nothing may be appended behind the stamp.
        journal.push_back("restaurant " + std::to_string(settings.RestaurantId()) + " cutscene " +
                          At(camera.Position().z) + " t" +
                          std::to_string(std::lround(Engine::Time::time() * 10)));
        co_yield nullptr;
    }
    void UpdateInitialEvolutionState() override {}
    void Dispose() override {}

private:
    // Settings and toast come before the model because its constructor receives both, and members
    // are constructed in the order of declaration, whatever the initializer list says.
    RestaurantSettings settings;
    ToastModel toast;
    mutable RestaurantModel model;
    Journal& journal;
    Engine::Transform& camera;
    Engine::Event<IRestaurantController*> levelChange;
};

// Writes to the same journal as the widget and the nodes, which is how the tests can check when
// the bar moves relative to the fills.
class Bar final : public ISagaBottomBarUIController {
public:
    explicit Bar(Journal& journal) : journal(journal) {}
    void Hide() override { journal.emplace_back("bar hide"); }
    void Show() override { journal.emplace_back("bar show"); }

private:
    Journal& journal;
};

// Groups the widget and the bottom bar over one journal, so their entries appear in the order of
// the calls. Accessors that return a pointer answer null for parts these tests do without.
class Screen final : public ISagaMapUIController {
public:
    explicit Screen(Journal& journal) : widget(journal), bar(journal) {}
    IRestaurantManagerUIController& RestaurantManager() const override { return widget; }
    ::EnergyUIController* EnergyController() const override { return nullptr; }
    IBottomBarUIController* BottomBar() const override { return nullptr; }
    ISagaBottomBarUIController& SagaBottomBar() const override { return bar; }
    StageManagerUIController& StageManagerUI() const override {
        // A reference cannot be null, so an unexpected request for the stage screens ends in an
        // exception instead.
        throw std::logic_error("no stage screens here");
    }
    TopBarUIController* TopBar() const override { return nullptr; }
    UpgradeIndicatorUIController* UpgradeIndicator() const override { return nullptr; }
    void CreateUpgradeIndicator(IUpgradeIndicatorUIModel&) override {}
    void Initialize() override {}
    // Forwarded to the widget, whose entry "widget unlock completed" is what the reveal test looks
    // for.
    void CompleteUnlock() override { widget.CompleteUnlock(); }
    void UpdateActiveMap(IMapModel&, IMapUIView&, IBottomBarUIController*) override {}
    void Dispose() override {}

    mutable SagaMapTesting::WidgetDouble widget;
    mutable Bar bar;
};

// The source of the events the orchestrator listens to. The events are public so that the fixture
// can raise them directly, without any real stage progress behind them.
class Path final : public ISagaMapController {
public:
    explicit Path(Journal& journal) : journal(journal) {}
    Engine::Event<ISagaStageController*>& OnStageProgressChange() override { return progress; }
    Engine::Event<ISagaStageController*, int>& OnStageStarsAcquired() override { return stars; }
    Engine::Event<ISagaStageController*>& OnRestaurantStageUnlocked() override { return unlocked; }
    Engine::Event<IRestaurantController*>& OnRestaurantLevelChange() override { return level; }
    void Initialize() override {}
    void UpdateFog() override { journal.emplace_back("fog moved"); }
    void Dispose() override {}

    Engine::Event<ISagaStageController*> progress;
    Engine::Event<ISagaStageController*, int> stars;
    Engine::Event<ISagaStageController*> unlocked;
    Engine::Event<IRestaurantController*> level;

private:
    Journal& journal;
};

// Leaves each point as it is, so the places in the journal are those the camera was sent to and
// not the result of a clamp. The two transforms are borrowed.
class Bounds final : public ICameraBoundsManager {
public:
    Bounds(Engine::Transform* bottom, Engine::Transform* top) : bottom(bottom), top(top) {}
    void RefreshBounds() override {}
    Engine::Vector3 ClampToSafeArea(const Engine::Vector3& p) const override { return p; }
    Engine::Transform* SafeBottom() const override { return bottom; }
    Engine::Transform* SafeTop() const override { return top; }
    void SetSafeTop(Engine::Transform* value) override { top = value; }

private:
    Engine::Transform* bottom;
    Engine::Transform* top;
};

class Anchors final : public IRestaurantManagerView {
public:
    const std::vector<RestaurantTransforms*>& RestaurantPivots() const override { return pivots; }
    std::vector<RestaurantTransforms*> pivots;
};

// Lends out what the fixture puts into its public members. The bounds and the cloud are null until
// SetUp has filled them, and their accessors dereference without a check, so nothing may ask for
// them earlier.
class MapView final : public ISagaMapView {
public:
    const std::vector<ISagaStageView*>& Stages() const override { return nodes; }
    ICameraBoundsManager& CameraBounds() const override { return *bounds; }
    const std::vector<StageContainer*>& StageContainers() const override { return containers; }
    IRestaurantManagerView& RestaurantManager() const override { return anchors; }
    SagaMapCloud& SagaCloud() const override { return *cloud; }
    // Both cloud accessors lead to the same object, so these tests cannot tell which of the two
    // was used.
    SagaMapCloud& LastStageCloud() const override { return *cloud; }
    void AddStage(ISagaStageView&, int) override {}
    // The orchestrator receives its host through the constructor; asking the map for a runner
    // would throw.
    ICoroutineRunner& Runner() override { throw std::logic_error("the test's host runs the routines"); }

    std::vector<ISagaStageView*> nodes;
    std::unique_ptr<Bounds> bounds;
    std::vector<StageContainer*> containers;
    mutable Anchors anchors;
    SagaMapCloud* cloud = nullptr;
};

// Tests raise the path's events through StarsWon, ProgressWritten or path.level, the orchestrator
// collects them, and PlayAnimations then plays them while Step advances the frames. Nodes,
// building, bar, widget and path write into one journal, so its order is the order of the whole
// sequence.
class SagaMapAnimationOrchestratorTest : public EngineTesting::EngineTest {
protected:
    static constexpr int kStages = 8;
    static constexpr float kRestaurantZ = 20;

    // Builds the world from the bottom up: camera rig, bounds, stages, restaurant anchor, blocker
    // and host, and the orchestrator last, because it takes references to the others.
    void SetUp() override {
        EngineTest::SetUp();
        CameraDrag::SetInputHandler(std::make_unique<CameraTouchInputHandler>());
        rigObject = Engine::GameObject::Create("SagaMapCamera");
        // Kept inactive while the parts are attached, so the rig is first active with its camera
        // already set.
        rigObject->SetActive(false);
        auto* cameraObject = Engine::GameObject::Create("Camera", rigObject->GetTransform());
        cameraObject->GetTransform()->SetLocalPosition({0, 10, -10});
        rig = rigObject->AddComponent<CameraDrag>();
        rig->SetCameraObject(cameraObject->AddComponent<Engine::Camera>());
        rigObject->SetActive(true);

        auto* bottom = Engine::GameObject::Create("SafeBottom");
        auto* top = Engine::GameObject::Create("SafeTop");
        // The upper limit coincides with the last stage: 4 * (8 - 1) = 28.
        top->GetTransform()->SetPosition({0, 0, kStageSpacing * (kStages - 1)});
        map.bounds = std::make_unique<Bounds>(bottom->GetTransform(), top->GetTransform());
        rig->SetBounds(map.bounds.get());
        for (int i = 0; i < kStages; ++i) {
            auto* place = Engine::GameObject::Create("StageContainer_" + std::to_string(i));
            place->GetTransform()->SetPosition({0, 0, kStageSpacing * i});
            map.containers.push_back(place->AddComponent<StageContainer>());
            // The nodes watch the rig's transform, not that of the camera object ten units behind
            // it, so "@22" means the point the rig stands on.
            nodes.push_back(std::make_unique<Node>(i, journal, *rig->GetTransform()));
            map.nodes.push_back(&nodes.back()->View());
        }
        auto* anchor = Engine::GameObject::Create("RestaurantAnchor_0");
        // At z 20, the place of stage 5. The camera pivot below is a child without an offset of
        // its own, hence the "@20" expected of the cutscenes.
        anchor->GetTransform()->SetPosition({0, 0, kRestaurantZ});
        auto* cameraPivot = Engine::GameObject::Create("CameraPivot", anchor->GetTransform());
        auto* transforms = anchor->AddComponent<RestaurantTransforms>();
        transforms->SetPivots(anchor->GetTransform(), cameraPivot->GetTransform(), nullptr);
        map.anchors.pivots.push_back(transforms);
        map.cloud = Engine::GameObject::Create("SagaCloud")->AddComponent<SagaMapCloud>();
        auto* blockerObject = Engine::GameObject::Create("FullscreenRaycastBlocker");
        blocker = blockerObject->AddComponent<FullscreenRaycastBlocker>();
        host = Engine::GameObject::Create("SagaMap")->AddComponent<CoroutineRunner>();
        // Needs the loop above to have run, since the building's model is made over the first
        // node's stage.
        building = std::make_unique<Building>(0, nodes[0]->Model(), journal, *rig->GetTransform());

        orchestrator = std::make_unique<SagaMapAnimationOrchestrator>(*rig, *map.bounds, blocker, path,
                                                                      screen, map, host, sounds, nullptr);
        // From here on the path's events reach the orchestrator; an event raised earlier would not
        // be collected.
        orchestrator->AddListeners();
    }
    // The orchestrator holds references to the rig, the blocker and the path, so it is destroyed
    // before the base class tears the engine down.
    void TearDown() override {
        orchestrator.reset();
        EngineTest::TearDown();
    }

    /// A stage beat its stars by `gain`.
    void StarsWon(int stage, int gain) {
        path.stars.Invoke(nodes[static_cast<std::size_t>(stage)].get(), gain);
    }
    /// A stage's progress was written.
    void ProgressWritten(int stage, StageProgress progress) {
        Node& node = *nodes[static_cast<std::size_t>(stage)];
        // The model is written before the event is raised, so a listener that reads the stage's
        // progress finds the new value.
        node.Model().SetProgress(progress);
        path.progress.Invoke(&node);
    }
    /// Plays the sequence and steps until it has called back, at most `frames` frames.
    int PlayToTheEnd(int frames = 600) {
        bool finished = false;
        orchestrator->PlayAnimations([&finished] { finished = true; });
        int stepped = 0;
        while (!finished && stepped < frames) {
            Step();
            ++stepped;
        }
        EXPECT_TRUE(finished) << "the sequence did not call back";
        return stepped;
    }
    bool BlockerUp() const { return blocker->GetGameObject()->ActiveSelf(); }

    // Declared ahead of the path and the screen, whose initializers below bind to it, and ahead of
    // the nodes and the building that write to it.
    Journal journal;
    Engine::GameObject* rigObject = nullptr;
    CameraDrag* rig = nullptr;
    FullscreenRaycastBlocker* blocker = nullptr;
    CoroutineRunner* host = nullptr;
    std::vector<std::unique_ptr<Node>> nodes;
    // Declared after the nodes, so it is destroyed before the stage model it was built on.
    std::unique_ptr<Building> building;
    MapView map;
    Path path{journal};
    Screen screen{journal};
    FloorTesting::FloorSounds sounds;
    std::unique_ptr<SagaMapAnimationOrchestrator> orchestrator;
};

TEST_F(SagaMapAnimationOrchestratorTest, TwoStagesGlideToTheLastFillTheFirstAtOnceAndFlyTheStarsFromTheLast) {
    // The gains of both stages are summed for one flight of stars: 3 + 1 = 4. It starts at stage
    // 5's own z of 20, while the camera stands at 20 + 0.6 * 4 = 22.4.
    StarsWon(2, 3);
    ProgressWritten(5, StageProgress::Completed);
    StarsWon(5, 1);
    ProgressWritten(6, StageProgress::Unlocked);
    PlayToTheEnd();
    // The camera stops six tenths of the way from stage 5 (at 20) to stage 6 (at 24), which shows too.
    const Journal expected{
        "buttons off",        "bar hide",         "stage 2 fill @22",   "stage 5 fill and wait @22",
        "stage 5 filled @22", "stars 4 from @20", "stage 6 unlock @22", "bar show",
        "buttons on"};
    // Compares the whole journal, so an additional entry fails as much as a missing or misplaced
    // one. "stage 5 filled" before "stars 4" shows that the last fill was waited for.
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(BlockerUp());
    // Nothing collected is left behind once the sequence has ended, so the same stars and unlock
    // cannot play a second time.
    EXPECT_TRUE(orchestrator->Stages().empty());
    EXPECT_EQ(orchestrator->ParticlesToDisplay(), 0);
    EXPECT_EQ(orchestrator->StageToUnlock(), nullptr);
}

TEST_F(SagaMapAnimationOrchestratorTest, NothingCollectedBlocksAndRestoresTheInputInTheFirstStep) {
    bool finished = false;
    orchestrator->PlayAnimations([&finished] { finished = true; });
    // No frame has been stepped yet: the whole sequence ran inside PlayAnimations.
    EXPECT_TRUE(finished);
    // The bar is shown without having been hidden first, so "bar show" does not depend on an
    // earlier "bar hide".
    EXPECT_EQ(journal, (Journal{"buttons off", "bar show", "buttons on"}));
    EXPECT_FALSE(BlockerUp());
}

TEST_F(SagaMapAnimationOrchestratorTest, ARestaurantLevelledTwicePlaysTwoCutscenesEachFollowedByOneSecond) {
    // Gives the sequence a stage to start from and to come back to after the restaurant.
    StarsWon(1, 2);
    path.level.Invoke(building.get());
    // The same building is raised twice on purpose: each level is to count as a cutscene of its
    // own and not be merged with the first.
    path.level.Invoke(building.get());
    PlayToTheEnd();
    std::vector<std::string> cutscenes;
    for (const std::string& line : journal)
        if (line.rfind("restaurant 0 cutscene", 0) == 0)
            cutscenes.push_back(line);
    // Stops the test here on any other count, because the lines below index both entries.
    ASSERT_EQ(cutscenes.size(), 2u);
    // The camera looks at the restaurant for both; the second comes after the pause of a second and the
    // half-second glide to the same restaurant.
    EXPECT_NE(cutscenes[0].find("@20"), std::string::npos) << cutscenes[0];
    EXPECT_NE(cutscenes[1].find("@20"), std::string::npos) << cutscenes[1];
    const auto tenths = [](const std::string& line) { return std::stoi(line.substr(line.rfind('t') + 1)); };
    // One second of pause and half a second of glide make 15 tenths. The tolerance of one absorbs
    // the rounding of the two stamps.
    EXPECT_NEAR(tenths(cutscenes[1]) - tenths(cutscenes[0]), 15, 1);
    // Back at the stage, past it by six tenths of the way to the next one, which shows too.
    EXPECT_NEAR(rig->GetTransform()->Position().z, kStageSpacing * 1.6f, 0.01f) << "back at the stage";
}

TEST_F(SagaMapAnimationOrchestratorTest, WhileTheProgressionIsHiddenOnlyTheFillsAndTheUnlockPlay) {
    // Set before the sequence starts; the orchestrator learns of it through the widget's
    // ShouldHideProgression.
    screen.widget.hidden = true;
    StarsWon(3, 2);
    path.level.Invoke(building.get());
    ProgressWritten(4, StageProgress::Unlocked);
    PlayToTheEnd();
    // The camera stands at 12 + 0.6 * 4 = 14.4. Neither a flight of stars nor a cutscene appears;
    // the restaurant is brought up to date by its still look between the fill and the unlock.
    const Journal expected{"buttons off",        "bar hide",           "stage 3 fill and wait @14",
                           "stage 3 filled @14", "restaurant 0 still", "stage 4 unlock @14",
                           "bar show",           "buttons on"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(orchestrator->Restaurants().empty()) << "the skipped cutscene is never replayed";
}

TEST_F(SagaMapAnimationOrchestratorTest, APauseBeforeTheSequenceHoldsEverythingUntilResumed) {
    orchestrator->PauseAnimations();
    // Won while paused, so collecting must go on even though playing is held.
    StarsWon(2, 1);
    bool finished = false;
    orchestrator->PlayAnimations([&finished] { finished = true; });
    Step(30);
    // Half a second of frames has left no trace: the pause takes hold before the buttons are
    // switched off and before the blocker goes up, so the player keeps control of the map
    // meanwhile.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(BlockerUp());
    orchestrator->ResumeAnimations();
    // Allows two seconds at sixty frames a second and ends as soon as the callback has come.
    for (int i = 0; i < 120 && !finished; ++i)
        Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(journal.front(), "buttons off");
}

TEST_F(SagaMapAnimationOrchestratorTest, ARevealStopsTheRunningSequenceAndKeepsItsCollections) {
    StarsWon(2, 3);
    ProgressWritten(3, StageProgress::Unlocked);
    bool postStageFinished = false;
    orchestrator->PlayAnimations([&postStageFinished] { postStageFinished = true; });
    // Two frames bring the sequence far enough to raise the blocker but not to its end, so the
    // reveal really interrupts something.
    Step(2);
    EXPECT_TRUE(BlockerUp());
    bool revealFinished = false;
    orchestrator->PlayRestaurantUnlockAnimations(nodes[4].get(),
                                                 [&revealFinished] { revealFinished = true; });
    for (int i = 0; i < 300 && !revealFinished; ++i)
        Step();
    EXPECT_TRUE(revealFinished);
    // The interrupted sequence's callback is dropped, not called early, so a caller must not rely
    // on it once a reveal has begun.
    EXPECT_FALSE(postStageFinished);
    // The interrupted sequence had raised the blocker; after the reveal it must be down, or the
    // map would stay closed to touches.
    EXPECT_FALSE(BlockerUp());
    // What was collected for the interrupted sequence is untouched: the one stage, its 3 stars and
    // the stage to unlock.
    EXPECT_EQ(orchestrator->Stages().size(), 1u);
    EXPECT_EQ(orchestrator->ParticlesToDisplay(), 3);
    EXPECT_EQ(orchestrator->StageToUnlock(), nodes[3].get());
    // Looks for single entries because the journal also holds whatever the interrupted sequence
    // wrote before it was stopped.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "fog moved"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "widget unlock completed"), journal.end());
}

TEST_F(SagaMapAnimationOrchestratorTest, WithTheCameraSwitchedOffTheSequenceStillEndsWithinASecond) {
    // Switched off after SetUp, so the orchestrator was built over a working rig and loses it just
    // before the sequence.
    rigObject->SetActive(false);
    StarsWon(6, 2);
    path.level.Invoke(building.get());
    const int frames = PlayToTheEnd();
    // Three glides that cannot call back, the cutscene's pause of a second and a few frames of the parts.
    EXPECT_LE(static_cast<float>(frames) * Engine::Time::deltaTime(), 3 * 0.55f + 1.0f + 0.2f);
    EXPECT_FALSE(BlockerUp());
}

}  // namespace
