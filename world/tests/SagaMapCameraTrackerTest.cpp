// Which restaurant the saga map camera shows, and the arrows towards upgradable restaurants off screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/camera/CameraDrag.h"
#include "common/camera/CameraTouchInputHandler.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/routines/CoroutineRunner.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/SagaMapCameraTracker.h"
#include "world/saga_map/StageContainer.h"
#include "world/saga_map/UpgradeIndicatorUIModel.h"
#include "world/tests/SagaMapTestDoubles.h"

namespace {

// Turns stage indices into depth: a restaurant starting at stage 10 begins at z 20, one starting
// at stage 20 at z 40.
constexpr float kTrackerStageSpacing = 2;

// Offers the tracker the stage containers alone. The node list stays empty, and each accessor that
// would have to return a reference to something else throws, so a new dependency of the tracker
// shows up as an exception.
class PathView final : public ISagaMapView {
public:
    const std::vector<ISagaStageView*>& Stages() const override { return nodes; }
    ICameraBoundsManager& CameraBounds() const override { throw std::logic_error("no bounds"); }
    const std::vector<StageContainer*>& StageContainers() const override { return containers; }
    IRestaurantManagerView& RestaurantManager() const override { throw std::logic_error("no anchors"); }
    SagaMapCloud& SagaCloud() const override { throw std::logic_error("no fog"); }
    SagaMapCloud& LastStageCloud() const override { throw std::logic_error("no cloud"); }
    void AddStage(ISagaStageView&, int) override {}
    ICoroutineRunner& Runner() override { throw std::logic_error("no host"); }

    std::vector<ISagaStageView*> nodes;
    std::vector<StageContainer*> containers;
};

// Sets no limit, so the camera can rest at z 100 although the last container stands at 78.
class OpenBounds final : public ICameraBounds {
public:
    void RefreshBounds() override {}
    Engine::Vector3 ClampToSafeArea(const Engine::Vector3& p) const override { return p; }
};

class SagaMapCameraTrackerTest : public EngineTesting::EngineTest {
protected:
    // Fixes the camera's pose completely, because the arrow tests depend on which stretch of
    // ground is in view.
    void SetUp() override {
        EngineTest::SetUp();
        CameraDrag::SetInputHandler(std::make_unique<CameraTouchInputHandler>());
        auto* rigObject = Engine::GameObject::Create("SagaMapCamera");
        rigObject->SetActive(false);
        auto* cameraObject = Engine::GameObject::Create("Camera", rigObject->GetTransform());
        cameraObject->GetTransform()->SetLocalPosition({0, 14, -9});
        cameraObject->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(55, 0, 0));
        rig = rigObject->AddComponent<CameraDrag>();
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(50);
        rig->SetCameraObject(camera);
        CameraZoomProperties zoom;
        // The zoom curves are constant and repeat the pose set above (14 up, 9 back, 55 degrees,
        // field of view 50), so no zoom level can shift the edges of the view.
        zoom.positionZ = Engine::AnimationCurve::Constant(-9);
        zoom.positionY = Engine::AnimationCurve::Constant(14);
        zoom.fov = Engine::AnimationCurve::Constant(50);
        zoom.rotationX = Engine::AnimationCurve::Constant(55);
        rig->SetZoomProperties(zoom);
        rigObject->SetActive(true);
        rig->SetBounds(&bounds);
        // Forty containers reach from z 0 to 78, well past the start of the last restaurant at
        // stage 20.
        for (int i = 0; i < 40; ++i) {
            auto* place = Engine::GameObject::Create("StageContainer_" + std::to_string(i));
            place->GetTransform()->SetPosition({0, 0, kTrackerStageSpacing * i});
            path.containers.push_back(place->AddComponent<StageContainer>());
        }
        host = Engine::GameObject::Create("SagaMap")->AddComponent<CoroutineRunner>();
    }
    void TearDown() override {
        // The tracker refers to the rig and the host, so it goes before the engine is torn down.
        tracker.reset();
        EngineTest::TearDown();
    }
    /// Restaurants starting at stages 0, 10 and 20 (z 0, 20, 40), each with an upgrade button at `buttons`.
    void Make(const std::vector<float>& buttons = {0, 20, 40}) {
        for (std::size_t id = 0; id < buttons.size(); ++id) {
            auto* anchor = Engine::GameObject::Create("RestaurantAnchor_" + std::to_string(id));
            anchor->GetTransform()->SetPosition({0, 0, buttons[id]});
            auto* button = anchor->AddComponent<RestaurantUIView>();
            auto* transforms = anchor->AddComponent<RestaurantTransforms>();
            transforms->SetPivots(anchor->GetTransform(), anchor->GetTransform(), button);
            widget.pivots.push_back(transforms);
        }
        auto restaurants = std::make_shared<std::vector<RestaurantSettings>>(
            std::vector<RestaurantSettings>{{0, 0, 0, {4}}, {1, 10, 0, {4}}, {2, 20, 0, {4}}});
        tracker = std::make_unique<SagaMapCameraTracker>(*rig, widget, restaurants, path, host);
        auto& indicator = tracker->UpgradeIndicatorUI();
        // The listeners are added before Initialize so that the arrows' first state is heard as
        // well.
        indicator.OnActiveTopIndicator().Add([this](bool active) { top = active; });
        indicator.OnActiveBottomIndicator().Add([this](bool active) { bottom = active; });
        tracker->Initialize();
    }
    // The id doubles as the index into the pivots, in the order Make was given them.
    void Pulse(int id, bool upgradable = true) {
        widget.pivots[static_cast<std::size_t>(id)]->UIView()->ShowUpgradableButtonAnimation(upgradable);
    }
    // Takes effect at once: the tests read the tracker and the arrows afterwards without stepping
    // a frame.
    void CameraAt(float z) { rig->SetPosition({0, 0, z}, false); }
    // The lookups and the tap are reached through the concrete model; a cast to a reference throws
    // if the tracker ever supplies another type.
    UpgradeIndicatorUIModel& Arrows() {
        return dynamic_cast<UpgradeIndicatorUIModel&>(tracker->UpgradeIndicatorUI());
    }

    std::vector<std::string> journal;
    SagaMapTesting::WidgetDouble widget{journal};
    PathView path;
    OpenBounds bounds;
    CameraDrag* rig = nullptr;
    CoroutineRunner* host = nullptr;
    std::unique_ptr<SagaMapCameraTracker> tracker;
    // Both start as true, so finding them false after Make proves that the tracker reported the
    // arrows as off, not merely that it stayed silent.
    bool top = true;
    bool bottom = true;
};

TEST_F(SagaMapCameraTrackerTest, TheCameraCountsAsTheRestaurantWhoseStretchHoldsIt) {
    Make();
    struct Row {
        float z;
        int restaurant;
    };
    // The order of the rows matters, as each is judged from the restaurant the previous one left
    // active. A stretch includes its lower edge: 20 belongs to restaurant 1 and 19.99 to
    // restaurant 0. Places before the first stretch or beyond the last count as the nearest one,
    // as -5 and 95 show.
    const std::vector<Row> rows{{20, 1}, {19.99f, 0}, {-5, 0}, {40, 2}, {95, 2}, {39.9f, 1}};
    for (const Row& row : rows) {
        tracker->EvaluatePosition(row.z);
        EXPECT_EQ(tracker->ActiveRestaurant(), row.restaurant) << "z " << row.z;
    }
    // Only the changes were told to the widget: 0 → 1 → 0 → 2 → 1.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(SagaMapCameraTrackerTest, ClosingTheMapTakesOneLastSampleOnlyWhileTracking) {
    Make();
    // In the stretch from 20 to 40, so a sample would give restaurant 1.
    CameraAt(25);
    tracker->Deactivate();
    EXPECT_EQ(tracker->ActiveRestaurant(), 0) << "not tracking: no sample";
    tracker->Activate();
    EXPECT_EQ(tracker->ActiveRestaurant(), 1) << "the first sample is taken at once";
    CameraAt(45);
    // No frame passes after the camera moved to 45, so the change to restaurant 2 can come only
    // from the sample taken on closing.
    tracker->Deactivate();
    EXPECT_EQ(tracker->ActiveRestaurant(), 2);
    EXPECT_FALSE(tracker->Active());
}

TEST_F(SagaMapCameraTrackerTest, TheArrowsLeadToTheNearestUpgradableRestaurantBeyondEachEdgeOfTheView) {
    // Buttons far below, on screen and far above the camera resting at z 100.
    Make({0, 10, 110, 190, 200});
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
    for (int id : {0, 1, 2, 3, 4})
        Pulse(id);
    // Restaurant 2 pulses too, but its button at 110 is in view and must not count for either
    // arrow.
    CameraAt(100);
    EXPECT_TRUE(top);
    EXPECT_TRUE(bottom);
    Engine::Vector3 found;
    // The probes are points near the upper and lower edges of the view, projected onto the ground.
    // A greater y gives a greater z, and the negative y lies beyond the lower edge.
    const float topProbe = rig->GetScreenPointToWorldPlanePosition({0.5f, 0.9f, 0}).z;
    const float bottomProbe = rig->GetScreenPointToWorldPlanePosition({0.5f, -0.12f, 0}).z;
    // The button at 110 is on screen, between the probes.
    ASSERT_LT(topProbe, 190);
    ASSERT_GT(topProbe, 110);
    ASSERT_GT(bottomProbe, 10);
    ASSERT_LT(bottomProbe, 110);
    ASSERT_TRUE(Arrows().TryGetClosestUpgradableButtonPositionFromTop(topProbe, found));
    EXPECT_FLOAT_EQ(found.z, 190) << "above: the lower id";
    ASSERT_TRUE(Arrows().TryGetClosestUpgradableButtonPositionFromBottom(bottomProbe, found));
    EXPECT_FLOAT_EQ(found.z, 10) << "below: the higher id";

    // A disabled button or one without the pulse is skipped.
    widget.pivots[3]->UIView()->SetEnabled(false);
    Pulse(4, false);
    Pulse(0, false);
    Pulse(1, false);
    // Restaurant 2 is still pulsing on screen. Both arrows must go out nevertheless, since none is
    // left beyond either edge.
    CameraAt(100);
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
}

TEST_F(SagaMapCameraTrackerTest, AnArrowTapGlidesOnlyTheDepthInHalfASecond) {
    Make({0, 10, 100, 190, 200});
    Pulse(3);
    // The sideways offset of 1.5 is there to show that the glide leaves x alone.
    rig->SetPosition({1.5f, 0, 100}, false);
    ASSERT_TRUE(top);
    Arrows().MoveCameraToTopUpgradeButton();
    Step(20);
    const float halfWay = rig->GetTransform()->Position().z;
    EXPECT_GT(halfWay, 100);
    EXPECT_LT(halfWay, 190) << "a third of a second in, the glide is under way";
    // 20 + 12 = 32 frames, about 0.53 seconds, just past the end of the glide.
    Step(12);
    const Engine::Vector3 at = rig->GetTransform()->Position();
    EXPECT_NEAR(at.z, 190, 0.01f);
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    // Dragging must be possible once the glide is over, or the player could not move the map after
    // tapping an arrow.
    EXPECT_TRUE(rig->DragEnabled());
}

}  // namespace
