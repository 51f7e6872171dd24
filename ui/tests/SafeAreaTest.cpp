/*
 * Checks how elements are moved or resized to stay inside the screen's safe area. A table of cases
 * covers moves by an offset, and separate tests cover shrinking, raising the bottom edge and a
 * canvas drawn by a camera. Each test sets the safe area and places the element before adding the
 * component, then calls Step, after which the result is read. Coordinates are pixels on a 540 by
 * 960 screen with y growing upwards, and a safe area is given as x, y, width and height.
 */
#include <gtest/gtest.h>

#include "ui/kit/layout/KeepInsideSafeArea.h"
#include "ui/kit/layout/SafeAreaHeightAdjustment.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;
using Quorvane::UI::KeepInsideSafeArea;
using Quorvane::UI::SafeAreaMoveDirection;
using Quorvane::UI::SafeAreaSettings;

namespace {

// One row of the table. The element is 100 high, so its edges lie 50 above and below
// elementCentreY. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct SafeAreaCase {
    const char* name;
    SafeAreaSettings settings;
    Rect safeArea;
    float elementCentreY;
    float expectedOffset;
    SafeAreaMoveDirection expectedDirection;
};

class KeepInsideSafeAreaTest : public UIKitTesting::UIKitTest,
                               public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(KeepInsideSafeAreaTest, MovesTheElementByTheInsetOnce) {
    const SafeAreaCase& c = GetParam();
    Screen::SetSafeArea(c.safeArea);
    RectTransform* element = Rect("Bar", {270, c.elementCentreY}, {540, 100});
    auto* keeper = element->GetGameObject()->AddComponent<KeepInsideSafeArea>();
    // Settings can still be chosen after the component is added, because the adjustment is made
    // during the Step that follows.
    keeper->SetSettings(c.settings);
    Step();
    EXPECT_FLOAT_EQ(keeper->OffsetY(), c.expectedOffset);
    EXPECT_EQ(keeper->MovedDirection(), c.expectedDirection);
    EXPECT_FLOAT_EQ(element->Position().y, c.elementCentreY + c.expectedOffset);
    EXPECT_FALSE(keeper->WorldSpace());
    // A later change of the safe area is not followed.
    Screen::SetSafeArea(Engine::Rect(0, 300, 540, 300));
    Step();
    EXPECT_FLOAT_EQ(element->Position().y, c.elementCentreY + c.expectedOffset);
}

// Moves use the whole inset, not the overlap. A safe area from 40 to 870 has a top inset of 960 -
// 870 = 90 and a bottom inset of 40. With the default setting, a centre at 900 puts the top at
// 950, which is 80 too high, yet the element moves by -90. A centre at 30 puts the bottom at -20,
// which is 60 too low, yet it moves by 40. A centre at 480 spans 430 to 530 and stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepInsideSafeAreaTest,
    ::testing::Values(SafeAreaCase{"WholeScreen", SafeAreaSettings::MoveDownwards, Rect(0, 0, 540, 960), 900,
                                   0, SafeAreaMoveDirection::None},
                      SafeAreaCase{"TopCutOutMovesDown", SafeAreaSettings::MoveDownwards,
                                   Rect(0, 0, 540, 870), 900, -90, SafeAreaMoveDirection::Downwards},
                      SafeAreaCase{"BottomInsetMovesUp", SafeAreaSettings::MoveUpwards, Rect(0, 40, 540, 920),
                                   50, 40, SafeAreaMoveDirection::Upwards},
                      SafeAreaCase{"DefaultInsideStays", SafeAreaSettings::Default, Rect(0, 40, 540, 830),
                                   480, 0, SafeAreaMoveDirection::None},
                      SafeAreaCase{"DefaultOverTheTopMovesDown", SafeAreaSettings::Default,
                                   Rect(0, 40, 540, 830), 900, -90, SafeAreaMoveDirection::Downwards},
                      SafeAreaCase{"DefaultUnderTheBottomMovesUp", SafeAreaSettings::Default,
                                   Rect(0, 40, 540, 830), 30, 40, SafeAreaMoveDirection::Upwards},
                      // The top (centre 800 + 50) ends 10 pixels below the safe top of 870.
                      SafeAreaCase{"SnapTop", SafeAreaSettings::SnapTop, Rect(0, 40, 540, 830), 800, 10,
                                   SafeAreaMoveDirection::Top}),
    [](const auto& info) { return std::string(info.param.name); });

class SafeAreaResizeTest : public UIKitTesting::UIKitTest {};

TEST_F(SafeAreaResizeTest, ShrinkPullsTheEdgesInsideTheInsets) {
    Screen::SetSafeArea(Engine::Rect(0, 40, 540, 830));
    // Zero size and zero position with anchors at opposite corners make the panel fill its parent,
    // so its offsets afterwards are exactly the insets.
    RectTransform* panel = Rect("Panel", {270, 480}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetAnchoredPosition({0, 0});
    auto* keeper = panel->GetGameObject()->AddComponent<KeepInsideSafeArea>();
    keeper->SetSettings(SafeAreaSettings::Shrink);
    Step();
    EXPECT_EQ(panel->OffsetMin(), Vector2(0, 40));
    // The upper offset is negative because it points inwards: 870 - 960 = -90. OffsetY stays 0,
    // since shrinking changes the edges and does not count as a move.
    EXPECT_EQ(panel->OffsetMax(), Vector2(0, -90));
    EXPECT_EQ(keeper->OffsetY(), 0);
    const auto corners = panel->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].y, 40);
    EXPECT_FLOAT_EQ(corners[2].y, 870);
}

TEST_F(SafeAreaResizeTest, TheHeightAdjustmentRaisesTheBottomEdgeToTheSafeBottom) {
    Screen::SetSafeArea(Engine::Rect(0, 60, 540, 900));
    RectTransform* panel = Rect("Panel", {270, 480}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetAnchoredPosition({0, 0});
    // The left offset of 12 has to survive, because the adjustment may change just the y part of
    // the lower corner. The safe area ends at 60 + 900 = 960, the top of the screen, so the upper
    // edge has no inset to follow.
    panel->SetOffsetMin({12, 0});
    panel->GetGameObject()->AddComponent<Quorvane::UI::SafeAreaHeightAdjustment>();
    Step();
    EXPECT_EQ(panel->OffsetMin(), Vector2(12, 60));
    EXPECT_EQ(panel->OffsetMax().y, 0);
}

TEST_F(SafeAreaResizeTest, UnderACameraCanvasTheMoveIsScaledToWorldUnits) {
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so 9.6 units cover 960 pixels and one
    // pixel is 0.01 units. The inset of 90 pixels then becomes a move of -0.9 units.
    camera->SetOrthographicSize(4.8f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Brings the canvas root in line with the camera before the bar is placed, because the world
    // positions read below depend on the root's scale.
    canvas->UpdateRootTransform();
    Screen::SetSafeArea(Engine::Rect(0, 0, 540, 870));
    auto* bar = GameObject::CreateWith<RectTransform>("Bar", canvasObject->GetTransform());
    auto* rect = static_cast<RectTransform*>(bar->GetTransform());
    rect->SetSizeDelta({540, 100});
    // Local y 420 is measured from the middle of the canvas, so the centre is at pixel 480 + 420 =
    // 900 and the top edge at 950. The last check expects that edge at 860.
    rect->SetLocalPosition({0, 420, 0});
    const float before = rect->Position().y;
    auto* keeper = bar->AddComponent<KeepInsideSafeArea>();
    Step();
    EXPECT_TRUE(keeper->WorldSpace());
    EXPECT_EQ(keeper->MovedDirection(), SafeAreaMoveDirection::Downwards);
    EXPECT_NEAR(rect->Position().y - before, -90 * 0.01f, 1e-4f);
    EXPECT_NEAR(camera->WorldToScreenPoint(rect->GetWorldCorners()[2]).y, 950 - 90, 1e-2f);
}

}  // namespace
