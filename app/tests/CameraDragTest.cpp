/*
 * Drives a camera rig with scripted or direct pointer input and checks where the rig, its child
 * camera and the reported drags end up. The fixture builds an event system, a canvas and the rig,
 * then each test steps the engine by frame and reads positions back. Panning moves the rig itself,
 * while zooming moves, tilts and refocuses the camera below it, so the two are checked separately.
 * Time scale is set to zero in tests of motion that must run on real time. The last test works on
 * the editor input handler alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/camera/CameraDrag.h"
#include "common/camera/CameraEditorInputHandler.h"
#include "common/camera/CameraTouchInputHandler.h"
#include "engine/app/Screen.h"
#include "engine/camera/Plane.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/LayerMask.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/kit/input/QuorvaneInputModule.h"

using namespace Engine;

namespace {

/// A square of x and z in [-5, 5] at any height.
class SquareBounds : public ICameraBounds {
public:
    void RefreshBounds() override { ++refreshes; }
    // Height passes through unchanged, so (8, 0, -9) becomes (5, 0, -5).
    Vector3 ClampToSafeArea(const Vector3& p) const override {
        return {std::clamp(p.x, -5.0f, 5.0f), p.y, std::clamp(p.z, -5.0f, 5.0f)};
    }
    int refreshes = 0;
};

// The rig object starts at the origin with its camera as a child at (0, 10, -10). The rig's own
// position therefore shows panning alone, and the camera's local position shows zoom alone.
class CameraDragTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::Reset();
        // The handler is installed through a static call rather than on one rig, so it is set
        // again for each test.
        CameraDrag::SetInputHandler(std::make_unique<CameraTouchInputHandler>());
        auto* system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        system->AddComponent<Quorvane::EventSystems::QuorvaneInputModule>();
        canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();

        rigObject = GameObject::Create("SagaCamera");
        // The rig stays inactive until its camera, curves and sensitivity are set, so whatever
        // runs on activation finds them in place.
        rigObject->SetActive(false);
        auto* cameraObject = GameObject::Create("Camera", rigObject->GetTransform());
        cameraObject->GetTransform()->SetLocalPosition({0, 10, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetIsMainCamera(true);
        rig = rigObject->AddComponent<CameraDrag>();
        rig->SetCameraObject(camera);
        CameraZoomProperties zoom;
        // Curve time 0 is the far end and 1 the near end. CurrentZoom is compared with these z
        // values, so it runs from -10 to -4.
        zoom.positionZ = AnimationCurve::Linear(0, -10, 1, -4);
        zoom.positionY = AnimationCurve::Linear(0, 10, 1, 6);
        zoom.fov = AnimationCurve::Linear(0, 60, 1, 40);
        zoom.rotationX = AnimationCurve::Linear(0, 50, 1, 60);
        rig->SetZoomProperties(zoom);
        rig->SetZoomSensitivity(0.0001f);
        rigObject->SetActive(true);
        // The rig is given the address of a fixture member, which must last until the rig is gone.
        rig->SetBounds(&bounds);
        rig->OnDrag().Add([this](const Vector3& p) { drags.push_back(p); });
    }
    void TearDown() override {
        player.reset();
        EngineTest::TearDown();
        Input::Reset();
    }
    // Assigning the new player destroys the previous one before the new one attaches, so a test
    // can call this repeatedly. Frame numbers in a script are absolute, on the same count that
    // StepTo uses, not relative to this call.
    void Script(const std::string& json) {
        player = ScriptedInput::Parse(json, "camera-input.json");
        player->Attach();
    }
    // Does nothing when the frame has already been reached, so targets within a test must
    // increase.
    static void StepTo(int frame) {
        while (Time::frameCount() < frame)
            Step();
    }
    // Casts a ray through a screen pixel, using the camera where it stands now, and returns where
    // it meets the plane y = 0. The result of the raycast is not checked, so the pixel's ray has
    // to reach the ground.
    Vector3 Ground(Vector2 screen) const {
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        float enter = 0;
        Plane(Vector3::Up(), Vector3::Zero()).Raycast(ray, enter);
        return ray.GetPoint(enter);
    }
    Vector3 RigPosition() const { return rigObject->GetTransform()->Position(); }

    GameObject* canvasObject = nullptr;
    GameObject* rigObject = nullptr;
    Camera* camera = nullptr;
    CameraDrag* rig = nullptr;
    SquareBounds bounds;
    std::vector<Vector3> drags;
    std::unique_ptr<ScriptedInput> player;
};

TEST_F(CameraDragTest, ADragKeepsTheGroundPointUnderTheFinger) {
    EXPECT_EQ(bounds.refreshes, 1);
    // Taken before the drag, because the same pixel meets another ground point once the rig has
    // moved.
    const Vector3 pressed = Ground({270, 300});
    Script(R"([{"type":"drag","frame":2,"from":{"x":270,"y":300},"to":{"x":330,"y":340},"frames":6}])");
    StepTo(8);
    EXPECT_TRUE(rig->Dragging());
    const Vector3 under = Ground({330, 340});
    EXPECT_NEAR(under.x, pressed.x, 1e-2f);
    EXPECT_NEAR(under.z, pressed.z, 1e-2f);
    // The finger went right, so the rig must go left to keep the ground under it.
    EXPECT_LT(RigPosition().x, 0);
    // Six frames of movement give six reports, the last of them holding the final position.
    EXPECT_EQ(drags.size(), 6u);
    EXPECT_EQ(drags.back(), RigPosition());
}

TEST_F(CameraDragTest, AfterAFastDragTheRigGlidesOnSlowingByTheFrictionEachFrame) {
    Time::SetTimeScale(0);  // inertia runs on real time
    Script(R"([{"type":"drag","frame":1,"from":{"x":270,"y":300},"to":{"x":300,"y":300},"frames":3}])");
    StepTo(6);  // released in frame 5; the release is seen in frame 6
    const Vector3 velocity = rig->ReleaseVelocity();
    // Without a leftward velocity the friction checks below would prove nothing, so the test ends
    // here.
    ASSERT_LT(velocity.x, 0);
    EXPECT_FALSE(rig->Dragging());
    const float before = RigPosition().x;
    Step();
    // Friction keeps nine tenths per frame: a velocity of -10 would become -9.
    EXPECT_NEAR(rig->ReleaseVelocity().x, velocity.x * 0.9f, 1e-4f);
    EXPECT_LT(RigPosition().x, before);
    // Pressing again stops it at once.
    Input::PointerDown(0, {100, 100});
    Step();
    EXPECT_EQ(rig->ReleaseVelocity(), Vector3::Zero());
    const float held = RigPosition().x;
    Step(3);
    EXPECT_EQ(RigPosition().x, held);
}

TEST_F(CameraDragTest, InertiaTowardABoundOvershootsByTheElasticShareAndStopsAtTheBound) {
    Script(R"([{"type":"drag","frame":1,"from":{"x":100,"y":300},"to":{"x":500,"y":300},"frames":4}])");
    StepTo(7);
    float furthest = 0;
    for (int i = 0; i < 240; ++i) {
        Step();
        furthest = std::min(furthest, RigPosition().x);
        // The allowed overshoot shrinks with the speed. At a velocity of -10 the rig may reach
        // -5.6, and at zero it must be back at -5, give or take 0.001.
        EXPECT_GE(RigPosition().x, -5 + rig->ReleaseVelocity().x * 0.06f - 1e-3f);
    }
    // Proves that the rig did cross the bound; the limit in the loop would also hold for one that
    // stopped short.
    EXPECT_LT(furthest, -5.0f);
    EXPECT_NEAR(RigPosition().x, -5, 1e-3f);
}

// The first pinch widens the finger gap from 40 to 240 pixels at low sensitivity, so the zoom can
// be caught partway. The later ones change the gap by about 500 pixels at sensitivity 1, far more
// than the curves span, to reach both ends.
TEST_F(CameraDragTest, APinchZoomsWithinTheCurvesLimits) {
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), -10);
    Script(
        R"([{"type":"drag","frame":1,"finger":0,"from":{"x":250,"y":480},"to":{"x":150,"y":480},"frames":5},
               {"type":"drag","frame":1,"finger":1,"from":{"x":290,"y":480},"to":{"x":390,"y":480},"frames":5}])");
    StepTo(4);
    EXPECT_TRUE(rig->Zooming());
    const float partway = rig->CurrentZoom();
    EXPECT_GT(partway, -10);
    StepTo(8);
    EXPECT_GT(rig->CurrentZoom(), partway);
    EXPECT_FALSE(rig->Zooming());
    // The fingers moved apart evenly, and a pinch must not pan the rig.
    EXPECT_EQ(RigPosition(), Vector3::Zero());

    // A wide pinch stops at the near end of the curve, a closing one at the far end.
    rig->SetZoomSensitivity(1);
    rigObject->SetActive(false);
    rigObject->SetActive(true);
    Script(R"([{"type":"drag","frame":20,"finger":0,"from":{"x":250,"y":480},"to":{"x":0,"y":480},"frames":5},
               {"type":"drag","frame":20,"finger":1,"from":{"x":290,"y":480},"to":{"x":540,"y":480},"frames":5}])");
    StepTo(27);
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), -4);
    // Height and depth both come from their curves at time 1.
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), Vector3(0, 6, -4));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    Script(R"([{"type":"drag","frame":40,"finger":0,"from":{"x":0,"y":480},"to":{"x":260,"y":480},"frames":5},
               {"type":"drag","frame":40,"finger":1,"from":{"x":540,"y":480},"to":{"x":280,"y":480},"frames":5}])");
    StepTo(47);
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), -10);
    EXPECT_NEAR(camera->GetTransform()->LocalEulerAngles().x, 50, 1e-3f);
}

TEST_F(CameraDragTest, ATouchThatStartsOverTheUILayerNeitherDragsNorZooms) {
    auto* panel = GameObject::CreateWith<RectTransform>("Panel", canvasObject->GetTransform());
    // The panel is centred at height 100 and is 200 tall, so the touches at y = 100 begin on it.
    // The single drag ends at y = 400, off the panel, which shows that the starting point decides.
    static_cast<RectTransform*>(panel->GetTransform())->SetSizeDelta({540, 200});
    panel->GetTransform()->SetPosition({270, 100, 0});
    panel->AddComponent<Image>();
    panel->SetLayer(LayerMask::NameToLayer("UI"));
    Script(R"([{"type":"drag","frame":1,"from":{"x":270,"y":100},"to":{"x":370,"y":400},"frames":5},
               {"type":"drag","frame":20,"finger":0,"from":{"x":250,"y":100},"to":{"x":150,"y":100},"frames":3},
               {"type":"drag","frame":20,"finger":1,"from":{"x":290,"y":100},"to":{"x":390,"y":100},"frames":3}])");
    StepTo(30);
    EXPECT_EQ(RigPosition(), Vector3::Zero());
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), -10);
    EXPECT_TRUE(drags.empty());
}

TEST_F(CameraDragTest, ASecondFingerDuringADragStartsAZoomAndTheDragResumesOnlyWithANewPress) {
    Input::PointerDown(0, {270, 300});
    Step();
    Input::PointerMove(0, {280, 300});
    Step();
    EXPECT_TRUE(rig->Dragging());
    Input::PointerDown(1, {400, 300});
    Step();
    EXPECT_TRUE(rig->Zooming());
    Input::PointerUp(1);
    Step();
    // The first finger is still down here; lifting the second ends the zoom but must not turn the
    // held finger back into a drag.
    Step();
    EXPECT_FALSE(rig->Zooming());
    EXPECT_FALSE(rig->Dragging());
    const Vector3 held = RigPosition();
    Input::PointerMove(0, {350, 300});
    Step();
    EXPECT_EQ(RigPosition(), held);
}

TEST_F(CameraDragTest, AnAnimatedMoveGlidesInRealTimeThenCallsBack) {
    Time::SetTimeScale(0);
    int callbacks = 0;
    // The rig is disabled during the glide, and the second argument says whether it is enabled
    // again at the end.
    rig->AnimateToPosition({4, 0, 3}, true, 0.5f, [&] { ++callbacks; });
    EXPECT_FALSE(rig->Enabled());
    Step(15);
    EXPECT_GT(RigPosition().x, 0.5f);
    EXPECT_LT(RigPosition().x, 3.5f);
    EXPECT_EQ(callbacks, 0);
    Step(20);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(RigPosition(), Vector3(4, 0, 3));
    EXPECT_TRUE(rig->Enabled());

    // A new glide replaces a running one; ending disabled when asked.
    rig->AnimateToPosition({-4, 0, 0}, false, 0.5f, [&] { callbacks += 10; });
    Step(5);
    // This overload takes a single number, the target z.
    rig->AnimateToPosition(-2.0f, false, 0.25f, [&] { callbacks += 100; });
    Step(40);
    // 1 from the first glide plus 100 from the last; the replaced glide never adds its 10.
    EXPECT_EQ(callbacks, 101);
    EXPECT_NEAR(RigPosition().z, -2, 1e-4f);
    EXPECT_FALSE(rig->Enabled());
}

TEST_F(CameraDragTest, AnimatingAnInactiveRigJumpsWithoutTheCallback) {
    rigObject->SetActive(false);
    bool called = false;
    // The target lies outside the bounds of 5 and is still reached exactly, so this jump does not
    // clamp.
    rig->AnimateToPosition({9, 0, 9}, true, 1, [&] { called = true; });
    EXPECT_EQ(RigPosition(), Vector3(9, 0, 9));
    EXPECT_FALSE(called);
}

TEST_F(CameraDragTest, FollowingATargetEndsWhenTheDragIsSwitchedBackOn) {
    auto* target = GameObject::Create("Stage")->GetTransform();
    target->SetPosition({20, 0, 0});
    rig->FollowTarget(target, 0.2f);
    Step(60);
    EXPECT_GT(RigPosition().x, 15);  // not clamped while following
    rig->StopAnimating(true);
    // The target leaps to the other side, so any following left over would pull the rig visibly
    // away.
    target->SetPosition({-20, 0, 0});
    const Vector3 stopped = RigPosition();
    Step(10);
    EXPECT_EQ(RigPosition(), stopped);
}

TEST_F(CameraDragTest, SettingThePositionClampsStopsTheGlideAndReports) {
    rig->SetPosition({8, 0, -9}, true);
    EXPECT_EQ(RigPosition(), Vector3(5, 0, -5));
    EXPECT_EQ(drags.back(), Vector3(5, 0, -5));
    // With the flag off the same position is taken as given, beyond the bounds.
    rig->SetPosition({8, 0, -9}, false);
    EXPECT_EQ(RigPosition(), Vector3(8, 0, -9));
    rig->MoveToInitialPosition();
    EXPECT_EQ(RigPosition(), Vector3::Zero());
    rig->SetBounds(nullptr);
    // Clamping needs bounds, so asking for it with none set throws.
    EXPECT_THROW(rig->SetPosition({1, 0, 1}, true), InvalidOperationException);
}

TEST_F(CameraDragTest, GroundQueriesMeetThePlaneUnderTheCamera) {
    // The query takes screen fractions while Ground takes pixels; (0.5, 0.5) is pixel (270, 480)
    // on a 540 by 960 screen.
    const Vector3 centre = rig->GetScreenPointToWorldPlanePosition({0.5f, 0.5f, 0});
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(centre, Ground({270, 480})), 0, 1e-3f);
    // The offset is the ground distance in z between the middle and the bottom edge of the screen.
    EXPECT_NEAR(rig->GetCameraHalfScreenOffset(), Ground({270, 480}).z - Ground({270, 0}).z, 1e-4f);
    EXPECT_GT(rig->GetCameraHalfScreenOffset(), 0);
}

TEST(CameraEditorInputHandlerTest, TheMouseIsFingerZeroAndLeftShiftAddsFingerOne) {
    // There is no fixture here, so the test resets the runtime and input itself, before and after.
    Runtime::Reset();
    Input::Reset();
    CameraEditorInputHandler handler;
    EXPECT_EQ(handler.TouchCount(), 0);
    Input::PointerDown(0, {30, 40});
    Runtime::Step();
    EXPECT_EQ(handler.TouchCount(), 1);
    Touch t0 = handler.GetTouch(0);
    EXPECT_EQ(t0.position, Vector2(30, 40));
    EXPECT_TRUE(handler.IsTouchStart(t0));
    Input::KeyDown(KeyCode::LeftShift);
    Runtime::Step();
    EXPECT_EQ(handler.TouchCount(), 2);
    // With shift held, finger 0 no longer reports the pointer's (30, 40).
    EXPECT_EQ(handler.GetTouch(0).position, Vector2(0, 0));
    Touch t1 = handler.GetTouch(1);
    EXPECT_EQ(t1.fingerId, 1);
    EXPECT_TRUE(handler.IsTouchStart(t1));
    // t0 was read before shift was pressed and still counts as touching.
    EXPECT_TRUE(handler.IsTouching(t0));
    Touch stray;
    stray.fingerId = 4;
    try {
        handler.IsTouching(stray);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "touch id not handled. 4");
    }
    Input::Reset();
    Runtime::Reset();
}

}  // namespace
