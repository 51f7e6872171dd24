/*
 * Checks the camera's conversions between screen, viewport and world space, the choice of the main
 * camera, and the helpers for planes, damping and curves. The projection tests run once for each
 * listed camera pose, and the fixture builds that camera from the test parameter. Screen points
 * assume the 540 by 960 screen that Screen::Reset restores. The damping and curve tests need no
 * engine and use plain TEST.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/camera/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Plane.h"
#include "engine/camera/SmoothDamp.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;

namespace {

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct ProjectionCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraProjectionTest : public EngineTesting::EngineTest,
                             public ::testing::WithParamInterface<ProjectionCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        auto* go = GameObject::Create("Camera");
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(GetParam().orthographic);
        // Both settings are made in every case; the projection chosen above decides which one
        // matters.
        camera->SetOrthographicSize(8);
        camera->SetFieldOfView(50);
        go->GetTransform()->SetPosition(GetParam().position);
        go->GetTransform()->SetEulerAngles(GetParam().euler);
    }
    Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, ScreenAndWorldPointsConvertBothWays) {
    // The z of a screen point is its depth in front of the camera. The points take in a corner,
    // the centre and an off-centre spot at different depths.
    for (const Vector3 screen : {Vector3(0, 0, 12), Vector3(270, 480, 3), Vector3(500, 30, 40)}) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen);
    }
    const Vector3 viewport = camera->WorldToViewportPoint(camera->ScreenToWorldPoint({135, 720, 5}));
    // 135 / 540 = 0.25 and 720 / 960 = 0.75; the depth passes through unscaled.
    ExpectNear(viewport, {0.25f, 0.75f, 5});
}

TEST_P(CameraProjectionTest, ARayThroughAScreenPointPassesTheWorldPointsBehindIt) {
    const Vector3 screen{400, 200, 0};
    const Ray ray = camera->ScreenPointToRay(screen);
    for (float depth : {1.0f, 10.0f}) {
        // Only x and y are compared: GetPoint measures along the ray, which is not the same as the
        // depth in z.
        const Vector3 onRay = camera->WorldToScreenPoint(ray.GetPoint(depth));
        EXPECT_NEAR(onRay.x, screen.x, 1e-2f);
        EXPECT_NEAR(onRay.y, screen.y, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjectionTest,
                         ::testing::Values(ProjectionCase{"Perspective", false, {1, 10, -8}, {40, 15, 0}},
                                           ProjectionCase{"Orthographic", true, {0, 5, -10}, {30, 0, 0}},
                                           ProjectionCase{"Straight", false, {0, 0, -10}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraTest : public EngineTesting::EngineTest {};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    // An enabled camera is not enough; without the mark there is no main camera.
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = GameObject::Create("First")->AddComponent<Camera>();
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    first->SetIsMainCamera(true);
    second->SetIsMainCamera(true);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    GameObject::DestroyImmediate(second->GetGameObject());
    // The second is gone, the first is still disabled and the other was never marked, so nothing
    // is left to choose.
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

TEST_F(CameraTest, ARayDownFromACameraMeetsTheGroundPlane) {
    auto* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    go->GetTransform()->SetPosition({3, 10, 2});
    // A pitch of 90 degrees turns the view straight down. The ray through the screen's centre then
    // drops from (3, 10, 2) to (3, 0, 2).
    go->GetTransform()->SetEulerAngles({90, 0, 0});
    const Plane ground(Vector3::Up(), Vector3::Zero());
    float enter = 0;
    const Ray ray = camera->ScreenPointToRay({270, 480, 0});
    ASSERT_TRUE(ground.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), {3, 0, 2});
    // From one unit above the ground, a ray parallel to the plane and a ray leading away from it
    // both miss.
    EXPECT_FALSE(ground.Raycast(Ray({0, 1, 0}, {1, 0, 0}), enter));
    EXPECT_FALSE(ground.Raycast(Ray({0, 1, 0}, {0, 1, 0}), enter));
}

TEST(SmoothDampTest, ApproachesTheTargetWithoutPassingIt) {
    // The velocity is carried from call to call by the caller; Damp reads and updates it, so one
    // variable must serve the whole motion.
    Vector3 position{0, 0, 0}, velocity;
    const Vector3 target{10, 0, -4};
    float previous = Vector3::Distance(position, target);
    // 120 steps of 1/60 s are two seconds, well beyond the smoothing time of 0.3.
    for (int i = 0; i < 120; ++i) {
        position = SmoothDamp::Damp(position, target, velocity, 0.3f, 1.0f / 60);
        const float distance = Vector3::Distance(position, target);
        EXPECT_LE(distance, previous + 1e-5f);
        // The motion starts at the origin, so the target is also the direction of travel. This
        // product begins at 116 and would turn negative once the position had passed the target.
        EXPECT_GE(Vector3::Dot(target - position, target), -1e-3f);
        previous = distance;
    }
    EXPECT_LT(previous, 0.05f);
}

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsTheEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 2, 1, 6);
    // A quarter of the way from 2 to 6 is 2 + 0.25 * 4 = 3. Times before the first key and after
    // the last give the end values, 2 and 6.
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 6);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // A straight line would give 0.1 here; the eased curve starts more slowly. An empty curve,
    // checked next, evaluates to 0.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

}  // namespace
