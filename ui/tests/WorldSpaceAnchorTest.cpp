/*
 * Checks how a UI element follows a world pivot through an orthographic camera, and how two canvas
 * components take that camera from the session services. The fixture sets up one pivot and one
 * anchored badge; a test moves the pivot, advances with Step and reads the badge's anchored
 * position, where one world unit is 100 pixels from the canvas centre. Reports of leaving and
 * re-entering the screen gather in a shared list.
 */
#include <gtest/gtest.h>

#include "ui/controls/ScreenSpaceUI.h"
#include "ui/controls/WorldSpaceAnchor.h"
#include "ui/controls/WorldSpaceUI.h"
#include "ui/tests/SessionFakes.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class WorldSpaceAnchorTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* cameraObject = GameObject::Create("GameCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4.8f);  // 100 pixels per world unit
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        gameCamera = std::make_unique<UIKitTesting::FixedGameCamera>(camera);
        // Set before the services become current, so an anchor that looks up the session camera
        // from here on finds one.
        services.camera = gameCamera.get();
        UISessionServices::SetCurrent(&services);
        pivot = GameObject::Create("Customer")->GetTransform();
        auto* badge = GameObject::CreateWith<RectTransform>("Badge", canvasObject->GetTransform());
        // The badge stays inactive until the listener is attached, so a report raised on
        // activation would be recorded too.
        badge->SetActive(false);
        rect = static_cast<RectTransform*>(badge->GetTransform());
        rect->SetSizeDelta({40, 40});
        anchor = badge->AddComponent<WorldSpaceAnchor>();
        anchor->OnOutOfScreenBounds().Add([this](bool out) { reports.push_back(out); });
        badge->SetActive(true);
        anchor->SetPivot(pivot);
    }
    Camera* camera = nullptr;
    std::unique_ptr<UIKitTesting::FixedGameCamera> gameCamera;
    UIKitTesting::FakeSessionServices services;
    Transform* pivot = nullptr;
    RectTransform* rect = nullptr;
    WorldSpaceAnchor* anchor = nullptr;
    // One entry per report, in order: true for leaving the screen, false for coming back.
    std::vector<bool> reports;
};

TEST_F(WorldSpaceAnchorTest, TheElementSitsOverThePivotsScreenPoint) {
    anchor->Offset = {0, 1, 0};
    anchor->SetPivot(pivot);
    Step();
    EXPECT_EQ(anchor->GetCamera(), camera);
    // The pivot plus offset is 100 pixels above the screen centre, which is the canvas centre.
    EXPECT_NEAR(rect->AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 100, 1e-3f);
}

TEST_F(WorldSpaceAnchorTest, LeavingTheScreenParksTheElementAndReportsOnceEachWay) {
    anchor->SetIsDynamicPivot(true);
    Step();
    // Half the view is 4.8 units, or 480 pixels, so a pivot at -6 lies 600 pixels below the centre
    // and off the screen. Three steps must still give a single report.
    pivot->SetPosition({0, -6, 0});
    Step(3);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-1000, -1000));
    EXPECT_EQ(reports, std::vector<bool>{true});
    pivot->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(WorldSpaceAnchorTest, WithoutHorizontalCullingAnElementFarToTheLeftIsNotParked) {
    anchor->SetIsDynamicPivot(true);
    pivot->SetPosition({-20, 0, 0});
    Step(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(rect->AnchoredPosition().x, -2000, 1e-2f);
    // The pivot has not moved since the last check: the culling change alone brings the report.
    anchor->SetCulling(true, true);
    Step();
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(WorldSpaceAnchorTest, AStaticPivotFreezesWhereThePivotWas) {
    anchor->SetIsDynamicPivot(true);
    pivot->SetPosition({1, 0, 0});
    // Switching to static keeps the pivot's position at 1, hence 100 pixels; following the later
    // move to 2 would give 200.
    anchor->SetIsDynamicPivot(false);
    pivot->SetPosition({2, 0, 0});
    Step();
    EXPECT_NEAR(rect->AnchoredPosition().x, 100, 1e-3f);
}

TEST_F(WorldSpaceAnchorTest, AMissingPivotIsReported) {
    EngineTesting::LogCapture log;
    // The weak handle shows that the badge is destroyed by the end of the next step; `rect` and
    // `anchor` must not be used after it.
    Weak<GameObject> badge = anchor->GetGameObject();
    anchor->SetPivot(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Badge has no pivot, destroying "));
    Step();
    EXPECT_FALSE(badge);

    // An anchor that never had a pivot logs an error during the step, while clearing a pivot warns
    // at once.
    auto* other = GameObject::CreateWith<RectTransform>("Timer", canvasObject->GetTransform())
                      ->AddComponent<WorldSpaceAnchor>();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Error, "Timer has no pivot!"));
    other->RemovePivot();
    Step();
}

TEST_F(WorldSpaceAnchorTest, ACustomCameraReplacesTheSessionCamera) {
    auto* other = GameObject::Create("SagaCamera")->AddComponent<Camera>();
    other->SetOrthographic(true);
    other->SetOrthographicSize(4.8f);
    // Seen from -1, the pivot at 0 is one unit to the right, so 100 pixels instead of the session
    // camera's 0.
    other->GetTransform()->SetPosition({-1, 0, -10});
    anchor->SetCustomCamera(other);
    anchor->Setup();
    Step();
    EXPECT_EQ(anchor->GetCamera(), other);
    EXPECT_NEAR(rect->AnchoredPosition().x, 100, 1e-3f);
}

TEST_F(WorldSpaceAnchorTest, CanvasBindersTakeTheSessionCamera) {
    // The expected plane distance is the near plane plus one, so 2 gives 3. It is set before the
    // component is added because the result is read without a step between.
    camera->SetNearClipPlane(2);
    auto* screen = GameObject::CreateWith<RectTransform>("Screen");
    auto* screenCanvas = screen->AddComponent<Canvas>();
    screen->AddComponent<ScreenSpaceUI>();
    EXPECT_EQ(screenCanvas->WorldCamera(), camera);
    EXPECT_FLOAT_EQ(screenCanvas->PlaneDistance(), 3);

    camera->GetTransform()->SetEulerAngles({30, 0, 0});
    auto* world = GameObject::CreateWith<RectTransform>("World");
    auto* worldCanvas = world->AddComponent<Canvas>();
    worldCanvas->SetRenderMode(RenderMode::WorldSpace);
    world->AddComponent<WorldSpaceUI>();
    EXPECT_EQ(worldCanvas->WorldCamera(), camera);
    EXPECT_NEAR(world->GetTransform()->EulerAngles().x, 30, 1e-3f);
}

}  // namespace
