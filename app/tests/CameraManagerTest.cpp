/*
 * Checks the camera manager, its content fitting, screen shake, the bounds area and the mapping of
 * interest points. The main fixture registers the camera templates, lets the manager build its
 * camera under a session object and records the near clip changes that the manager passes on.
 * Fitting tests hand over content and project its corners back to the screen. Shake tests add a
 * temporary effect database and publish the manager's camera through the session services, which a
 * shake component on an unrelated object relies on. The bounds and interest point tests need no
 * manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/camera/CameraBoundsManager.h"
#include "common/camera/CameraInterestPointExtensions.h"
#include "common/camera/CameraManager.h"
#include "common/camera/CameraShake.h"
#include "common/camera/CameraTemplates.h"
#include "common/camera/ContentFitterCamera.h"
#include "common/camera/IShakableCamera.h"
#include "common/camera/ShakeIn2D.h"
#include "engine/app/Screen.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "engine/tests/EngineTestSupport.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/tests/SessionFakes.h"

using namespace Engine;

namespace {

/// A session object, an audio listener and the camera manager built from the real template.
class CameraManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        // The manager builds its camera from a registered template, so registration has to come
        // before Initialize.
        CameraTemplates::Register();
        session = GameObject::Create("GameSession");
        listener = GameObject::Create("AudioListener")->GetTransform();
        // A non-zero offset, so that a test can tell whether reparenting keeps the listener's
        // local position.
        listener->SetLocalPosition({0, 0, 2});
        manager = std::make_unique<CameraManager>(session->GetTransform(), listener);
        manager->Initialize();
        // Subscribed after Initialize, so the list holds what is reported from here on. A test can
        // then expect exactly one entry after one fit.
        manager->OnNearClipChange().Add([this](float nearClip) { nearClips.push_back(nearClip); });
    }
    void TearDown() override {
        // The manager goes while the session and listener objects it was given still exist.
        manager.reset();
        Screen::Reset();
        EngineTest::TearDown();
    }

    // Usable until the manager is disposed; after that there is no active camera to dereference.
    Camera& EngineCamera() const { return *manager->ActiveCamera()->Camera(); }

    /// Flat content on the ground between the two corners.
    CameraViewContent& Content(const Vector3& min, const Vector3& max) {
        // The corners are child transforms of the content object, and the content gets those
        // transforms rather than plain coordinates.
        auto* root = GameObject::Create("Content");
        auto* low = GameObject::Create("Min", root->GetTransform())->GetTransform();
        auto* high = GameObject::Create("Max", root->GetTransform())->GetTransform();
        low->SetPosition(min);
        high->SetPosition(max);
        auto* content = root->AddComponent<CameraViewContent>();
        content->SetMin(low);
        content->SetMax(high);
        return *content;
    }
    /// The shake of the manager's active camera, which can shake.
    ShakeIn2D* Shake() const { return dynamic_cast<IShakableCamera&>(*manager->ActiveCamera()).Shake(); }

    GameObject* session = nullptr;
    Transform* listener = nullptr;
    std::unique_ptr<CameraManager> manager;
    std::vector<float> nearClips;
};

TEST_F(CameraManagerTest, InitializeBuildsTheCameraUnderTheSessionAndCarriesTheListener) {
    ICamera* camera = manager->ActiveCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Camera(), nullptr);
    ASSERT_NE(dynamic_cast<IShakableCamera*>(camera), nullptr);
    ASSERT_NE(dynamic_cast<IShakableCamera*>(camera)->Shake(), nullptr);
    EXPECT_TRUE(
        dynamic_cast<ContentFitterCamera*>(camera)->GetTransform()->IsChildOf(session->GetTransform()));
    EXPECT_EQ(Camera::main(), camera->Camera());
    EXPECT_EQ(listener->Parent(), camera->Camera()->GetTransform());
    EXPECT_EQ(listener->LocalPosition(), Vector3(0, 0, 2));

    // A weak handle can be asked about the rig after its destruction, where a plain pointer could
    // not.
    Weak<GameObject> rig = dynamic_cast<ContentFitterCamera*>(camera)->GetGameObject();
    manager->Dispose();
    // The rig's destruction is checked after a frame has run, not straight after Dispose.
    Step();
    EXPECT_EQ(listener->Parent(), nullptr);
    // The listener belongs to the caller. It has to leave the rig before the rig is destroyed, or
    // it would be destroyed along with its parent.
    EXPECT_FALSE(listener->GetGameObject()->IsDestroyed());
    EXPECT_TRUE(rig.WasDestroyed());
    EXPECT_EQ(manager->ActiveCamera(), nullptr);
}

// One screen layout and one flat content rectangle. The safe area is in pixels and the corners are
// in world units, with y at 0 because the projection checks assume ground level.
struct FitCase {
    std::string name;
    int width, height;
    Rect safe;
    Vector3 min, max;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the manager fixture with a parameter, so each case gets a freshly built camera.
class ContentFittingTest : public CameraManagerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ContentFittingTest, ContentFillsTheSafeAreaFromItsBottomAndIsCentredAcrossIt) {
    const FitCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    Screen::SetSafeArea(c.safe);
    // Handing over the content triggers the fit, so the resolution and safe area must already be
    // set.
    manager->SetCameraViewContent(Content(c.min, c.max));

    const Camera& camera = EngineCamera();
    const Vector3 nearLeft = camera.WorldToScreenPoint({c.min.x, 0, c.min.z});
    const Vector3 nearRight = camera.WorldToScreenPoint({c.max.x, 0, c.min.z});
    const Vector3 farLeft = camera.WorldToScreenPoint({c.min.x, 0, c.max.z});
    const Vector3 farRight = camera.WorldToScreenPoint({c.max.x, 0, c.max.z});
    constexpr float px = 0.5f;
    // A flat rectangle seen head-on stays a rectangle on screen.
    EXPECT_NEAR(nearLeft.y, nearRight.y, px);
    EXPECT_NEAR(nearLeft.x, farLeft.x, px);
    EXPECT_NEAR(nearRight.x, farRight.x, px);
    // Content sits on the bottom edge of the safe area, not of the screen: at y = 40 in the cases
    // with a home bar.
    EXPECT_NEAR(nearLeft.y, c.safe.YMin(), px);
    EXPECT_LE(farLeft.y, c.safe.YMax() + px);
    EXPECT_GE(nearLeft.x, c.safe.XMin() - px);
    EXPECT_LE(nearRight.x, c.safe.XMax() + px);
    EXPECT_NEAR((nearLeft.x + nearRight.x) * 0.5f, c.safe.Center().x, px);
    // One direction limits the scale. Content 12 wide on 540 pixels gives 45 pixels per unit, so
    // its 5 units of depth need at most 225 of the 960 pixels and the width decides. Content 4
    // wide and 16 deep runs out of height first.
    const bool fillsWidth =
        std::fabs(nearLeft.x - c.safe.XMin()) < px && std::fabs(nearRight.x - c.safe.XMax()) < px;
    const bool fillsHeight = std::fabs(farLeft.y - c.safe.YMax()) < px;
    // Without this check, content drawn far too small would pass the limits above.
    EXPECT_TRUE(fillsWidth || fillsHeight);
    // Comparing whole vectors also proves that a single fit reports just once.
    EXPECT_EQ(nearClips, std::vector<float>{camera.NearClipPlane()});
}

// The last argument names each test after its case, so case names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Screens, ContentFittingTest,
    ::testing::Values(
        FitCase{"PortraitWholeScreenWideContent", 540, 960, Rect(0, 0, 540, 960), {-6, 0, -2}, {6, 0, 3}},
        FitCase{"PortraitWholeScreenDeepContent", 540, 960, Rect(0, 0, 540, 960), {-2, 0, -8}, {2, 0, 8}},
        FitCase{"PortraitNotchAndHomeBar", 540, 960, Rect(0, 40, 540, 860), {-6, 0, -2}, {6, 0, 3}},
        FitCase{
            "PortraitNotchAndHomeBarDeepContent", 540, 960, Rect(0, 40, 540, 860), {-2, 0, -8}, {2, 0, 8}},
        FitCase{"LandscapeWholeScreen", 960, 540, Rect(0, 0, 960, 540), {-6, 0, -2}, {6, 0, 3}},
        FitCase{"LandscapeSideNotch", 960, 540, Rect(80, 30, 840, 510), {-3, 0, -5}, {3, 0, 5}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST_F(CameraManagerTest, APerspectiveCameraFramesTheContentBoxAndReportsItsNewNearClip) {
    Camera& camera = EngineCamera();
    // Projection and field of view are set before the content, since the fit works from them.
    camera.SetOrthographic(false);
    camera.SetFieldOfView(60);
    const Vector3 rigBefore =
        dynamic_cast<ContentFitterCamera*>(manager->ActiveCamera())->GetTransform()->Position();

    manager->SetCameraViewContent(Content({-3, 0, -4}, {3, 2, 4}));

    // Half extents (3, 1, 4·√½): radius √18, at the distance where it fills a 60° view.
    const float radius = std::sqrt(18.0f);
    // Half of the 60° view is 30°, whose sine is 0.5. A sphere of radius 4.243 therefore touches
    // the edges of the view from 8.485 away.
    const float distance = radius / 0.5f;
    EXPECT_NEAR(camera.GetTransform()->LocalPosition().z, -distance, 1e-4f);
    // The near plane touches the front of the sphere, at 8.485 - 4.243 = 4.243.
    EXPECT_NEAR(camera.NearClipPlane(), distance - radius, 1e-4f);
    // The sphere ends at 12.728 and the far plane lies one more radius behind it, at 16.971.
    EXPECT_NEAR(camera.FarClipPlane(), 2 * radius + distance, 1e-4f);
    ASSERT_EQ(nearClips.size(), 1u);
    EXPECT_FLOAT_EQ(nearClips[0], camera.NearClipPlane());
    // In perspective the camera backs away along its local z, and the rig stays where it was.
    EXPECT_EQ(dynamic_cast<ContentFitterCamera*>(manager->ActiveCamera())->GetTransform()->Position(),
              rigBefore);
}

TEST_F(CameraManagerTest, NearClipChangesStopReachingListenersOnceDisposed) {
    auto* fitter = dynamic_cast<ContentFitterCamera*>(manager->ActiveCamera());
    // Raising the fitter's own event tests the forwarding by itself: 2.5 arrives through the
    // manager, and 7 after Dispose does not.
    fitter->OnNearClipChange().Invoke(2.5f);
    manager->Dispose();
    fitter->OnNearClipChange().Invoke(7.0f);
    EXPECT_EQ(nearClips, std::vector<float>{2.5f});
}

/// Shakes read their effects from a resource folder of the test's own.
class CameraShakeTest : public CameraManagerTest {
protected:
    // Order matters: the base fixture creates the camera that the services publish, and the
    // database file is written before the resource root points at its folder.
    void SetUp() override {
        CameraManagerTest::SetUp();
        // The database is read once per process, so every test gives it the same text.
        folder.Write("Databases/CameraShakeEffectDatabase.json",
                     R"({"effects":[{"customShakeName":"ComboBoostShake","time":0.5}]})");
        Resources::SetRoot(folder.Path());
        services.camera = manager->ActiveCamera();
        UISessionServices::SetCurrent(&services);
        // The shake moves the transform of its own object, so a local position of zero means at
        // rest.
        shakeObject = Shake()->GetTransform();
        shake = GameObject::Create("RushOverlay")->AddComponent<CameraShake>();
    }
    void TearDown() override {
        // The current services and the resource root are global. Both are put back before the
        // fixture's members go, or later tests would use a dead object and a removed folder.
        UISessionServices::SetCurrent(nullptr);
        Resources::SetRoot(VELMORA_RESOURCES_DIR);
        CameraManagerTest::TearDown();
    }

    Testing::TempFolder folder;
    UIKitTesting::FakeSessionServices services;
    Transform* shakeObject = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, AShakeRunsOnGameTimeAndEndsAtRest) {
    Step(10);
    Time::SetTimeScale(0);
    shake->Shake("ComboBoostShake");
    // The first offset is applied within the call itself, so it can be read without a step.
    const Vector3 frozen = shakeObject->LocalPosition();
    EXPECT_GT(frozen.Magnitude(), 0.0f);
    // With game time stopped, the shake must neither move nor run out, however many frames pass.
    Step(60);
    EXPECT_EQ(shakeObject->LocalPosition(), frozen);
    EXPECT_TRUE(Shake()->Shaking());

    Time::SetTimeScale(1);
    const float start = Time::time();
    bool moved = false;
    // Stops just short of the 0.5 second duration, so the fade below stays positive.
    while (Time::time() - start < 0.49f) {
        Step();
        // Strength falls linearly to zero. Halfway, at 0.25 seconds, the fade is 0.5 and the
        // offset may be at most 0.15.
        const float fade = 1 - (Time::time() - start) / 0.5f;
        EXPECT_LE(shakeObject->LocalPosition().Magnitude(), 0.3f * fade + 1e-4f);
        moved = moved || !(shakeObject->LocalPosition() == frozen);
    }
    EXPECT_TRUE(moved);
    // Two more frames carry the time past the end of the shake.
    Step(2);
    EXPECT_FALSE(Shake()->Shaking());
    EXPECT_EQ(shakeObject->LocalPosition(), Vector3::Zero());
}

TEST_F(CameraShakeTest, ASecondShakeRestartsAtFullStrengthWithItsOwnParameters) {
    Step(5);
    shake->Shake("ComboBoostShake");
    Step(20);
    CustomShake sideways;
    sideways.Direction = {1, 0};
    // No noise and a purely horizontal direction leave a plain sine wave, which can be predicted
    // exactly.
    sideways.NoiseMagnitude = 0;
    sideways.Speed = 7;
    sideways.MaxMagnitude = 1;
    sideways.Time = 1;
    Shake()->FireOnce(sideways);
    const float t = Time::time();
    // The wave follows absolute game time, not time since the shake began. The full amplitude of 1
    // shows that the fade of the first shake is not carried over.
    EXPECT_NEAR(shakeObject->LocalPosition().x, std::sin(7 * t), 1e-5f);
    EXPECT_EQ(shakeObject->LocalPosition().y, 0.0f);
    // The first shake's coroutine must be stopped; left running, it would end the second shake
    // early or fight over the position.
    EXPECT_EQ(Shake()->RunningCoroutineCount(), 1);

    Step(40);  // past the first shake's end, well inside the second's
    EXPECT_TRUE(Shake()->Shaking());
}

TEST_F(CameraShakeTest, AnUnknownShakeFailsAndMovesNothing) {
    Step(5);
    try {
        shake->Shake("Earthquake");
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Database don't have CustomShake: Earthquake");
    }
    // The lookup fails before anything starts, so the camera is neither displaced nor marked as
    // shaking.
    EXPECT_EQ(shakeObject->LocalPosition(), Vector3::Zero());
    EXPECT_FALSE(Shake()->Shaking());
}

class CameraBoundsTest : public EngineTesting::EngineTest {
protected:
    Transform* Point(const Vector3& position) {
        auto* t = GameObject::Create("Point")->GetTransform();
        t->SetPosition(position);
        return t;
    }
};

TEST_F(CameraBoundsTest, TheAreaSpansBothPointsWithXOrderedAndClampsEachComponent) {
    auto* bounds = GameObject::Create("Bounds")->AddComponent<CameraBoundsManager>();
    // The bottom point has the larger x on purpose, so the area has to sort x: -6 becomes the
    // minimum and 4 the maximum.
    bounds->SetSafeBottom(Point({4, 1, -2}));
    // With one of the two points set, the area stays empty.
    EXPECT_EQ(bounds->SafeArea().Size(), Vector3::Zero());
    bounds->SetSafeTop(Point({-6, 3, 10}));

    const CameraBounds& area = bounds->SafeArea();
    EXPECT_EQ(area.Min(), Vector3(-6, 1, -2));
    EXPECT_EQ(area.Max(), Vector3(4, 3, 10));
    EXPECT_EQ(area.Center(), Vector3(-1, 2, 4));
    EXPECT_EQ(area.ToString(), "Min=(-6.00, 1.00, -2.00), Max=(4.00, 3.00, 10.00)");
    // Components clamp independently: x drops from 9 to 4, y rises from -5 to 1, and z is already
    // inside.
    EXPECT_EQ(bounds->ClampToSafeArea({9, -5, 4}), Vector3(4, 1, 4));
    EXPECT_EQ(bounds->ClampToSafeArea({-9, 8, 30}), Vector3(-6, 3, 10));
    EXPECT_EQ(bounds->ClampToSafeArea({0, 2, 0}), Vector3(0, 2, 0));
    // Containment ignores height, unlike clamping: y = 100 is far above the top of 3 and still
    // counts as inside.
    EXPECT_TRUE(area.Contains({0, 100, 0}));
    EXPECT_FALSE(area.Contains({0, 2, 10.5f}));
    EXPECT_FALSE(area.Contains({-6.5f, 2, 0}));
}

TEST(CameraInterestPointTest, EveryScreenPointHasItsCentredPartnerAndNothingElseDoes) {
    using P = CameraInterestPoint;
    EXPECT_EQ(CameraInterestPointExtensions::ToCentered(P::ManagementCenterUI), P::ManagementCenterCentered);
    EXPECT_EQ(CameraInterestPointExtensions::ToCentered(P::EntranceUI), P::EntranceCentered);
    EXPECT_EQ(CameraInterestPointExtensions::ToCentered(P::Workstation10UI), P::Workstation10Centered);
    EXPECT_EQ(CameraInterestPointExtensions::ToCentered(P::Workstation11UI), P::Workstation11Centered);
    EXPECT_EQ(CameraInterestPointExtensions::ToCentered(P::Workstation15UI), P::Workstation15Centered);
    // Points that are already centred, and City, which has no centred partner, are rejected rather
    // than returned unchanged.
    for (P other : {P::EntranceCentered, P::Workstation15Centered, P::City})
        EXPECT_THROW(CameraInterestPointExtensions::ToCentered(other), ArgumentException);
    EXPECT_TRUE(CameraInterestPointExtensions::IsCentered(P::Workstation15Centered));
    EXPECT_FALSE(CameraInterestPointExtensions::IsCentered(P::Workstation11UI));
    EXPECT_FALSE(CameraInterestPointExtensions::IsCentered(P::City));
}

}  // namespace
