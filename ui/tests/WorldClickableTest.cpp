/*
 * Tests clicks on an object in the 3D scene, reached through a camera with a physics raycaster.
 * Scripted or direct pointer input is stepped through the event system, and the fixture counts the
 * clicks that come out.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "ui/controls/WorldClickable.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class WorldClickableTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* cameraObject = GameObject::Create("MainCamera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetIsMainCamera(true);
        cameraObject->AddComponent<PhysicsRaycaster>();
        // From 10 up and 10 back, a downward pitch of 45 degrees looks straight at the origin,
        // where the table stands.
        cameraObject->GetTransform()->SetPosition({0, 10, -10});
        cameraObject->GetTransform()->SetEulerAngles({45, 0, 0});
        auto* table = GameObject::Create("Table");
        // The collider sits on a child, while the clickable is on the parent, so a hit on the
        // child must count for the parent.
        collider = GameObject::Create("Top", table->GetTransform())->AddComponent<BoxCollider>();
        collider->SetSize({2, 1, 2});
        clickable = table->AddComponent<WorldClickable>();
        clickable->OnClick().Add([this] { ++clicks; });
    }
    BoxCollider* collider = nullptr;
    WorldClickable* clickable = nullptr;
    int clicks = 0;
};

TEST_F(WorldClickableTest, ATapOnTheObjectClicksIt) {
    Script(R"([{"type":"tap","frame":1,"target":"Table"}])");
    StepTo(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldClickableTest, ATapThatBecameADragDoesNotClick) {
    // Down on the table, away past the drag threshold and back, up on the table.
    Script(R"([{"type":"press","frame":1,"target":"Table"},
               {"type":"drag","frame":1,"finger":5,"from":{"x":0,"y":0},"to":{"x":0,"y":0},"frames":1}])");
    StepTo(1);
    const Vector2 at = Input::GetTouch(0).position;
    // The pointer returns to its starting point, so the click is refused because of the drag on
    // the way, not because of where it ends.
    Input::PointerMove(0, at + Vector2(0, 40));
    Step();
    Input::PointerMove(0, at);
    Step();
    Input::PointerUp(0);
    Step();
    EXPECT_EQ(clicks, 0);
    // The next plain tap counts again.
    Script(R"([{"type":"tap","frame":10,"target":"Table"}])");
    StepTo(12);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldClickableTest, ANonInteractableObjectSwitchesItsCollidersOffAndIgnoresTaps) {
    clickable->SetInteractable(false);
    EXPECT_FALSE(collider->Enabled());
    Script(R"([{"type":"tap","frame":1,"target":"Table"}])");
    StepTo(3);
    EXPECT_EQ(clicks, 0);
    // A direct call to Click bypasses the interactable state, which holds back only taps.
    clickable->Click();
    EXPECT_EQ(clicks, 1);
    clickable->SetInteractable(true);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(WorldClickableTest, AScreenElementInFrontTakesTheTap) {
    auto* table = clickable->GetGameObject();
    Script(R"([{"type":"tap","frame":2,"target":"Table"}])");
    // The first frame runs without the blocker, which is then added in time for the tap in frame
    // 2.
    Step();
    const Vector3 screen = Camera::main()->WorldToScreenPoint(table->GetTransform()->Position());
    ImageAt("Blocker", {screen.x, screen.y}, {540, 960});
    StepTo(4);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
