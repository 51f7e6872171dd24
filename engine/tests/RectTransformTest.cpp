/*
 * Checks how a rectangle follows from anchors, pivot, size delta and parent, and how the screen's
 * safe area behaves. The layout tests hang rectangles under a 400 by 200 parent and compare exact
 * numbers, which holds because the values chosen come out even. Rectangles are given relative to
 * their own pivot, not to the parent.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = Make("Parent", nullptr);
        parent->SetSizeDelta({400, 200});
    }
    // The cast holds because CreateWith makes the object with a RectTransform as its transform.
    static RectTransform* Make(const std::string& name, Transform* under) {
        return static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>(name, under)->GetTransform());
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, TheRectangleLiesAroundThePivot) {
    auto* r = Make("Child", parent);
    r->SetSizeDelta({80, 40});
    r->SetPivot({0, 1});
    // The pivot is the top-left corner, so x starts at -0 * 80 = 0 and y at -1 * 40 = -40.
    EXPECT_EQ(r->Rect(), Rect(0, -40, 80, 40));
    EXPECT_EQ(r->GetGameObject()->GetTransform(), r);
    EXPECT_EQ(r->Parent(), parent);
}

TEST_F(RectTransformTest, StretchedAnchorsAddTheParentsSpanToTheSizeDelta) {
    auto* r = Make("Child", parent);
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 0.5f});
    r->SetSizeDelta({-20, 10});
    // Width is 400 * 1 - 20 = 380, height 200 * 0.5 + 10 = 110.
    EXPECT_EQ(r->Rect().Size(), Vector2(380, 110));
}

TEST_F(RectTransformTest, ARectangleReadBeforeFollowsEveryLaterChangeAboveIt) {
    auto* middle = Make("Middle", parent);
    middle->SetAnchorMin({0, 0});
    middle->SetAnchorMax({1, 1});
    middle->SetSizeDelta({0, 0});
    auto* leaf = Make("Leaf", middle);
    leaf->SetAnchorMin({0, 0});
    leaf->SetAnchorMax({0.5f, 1});
    leaf->SetSizeDelta({0, 0});
    // Reading here matters: a result remembered now must not outlive the changes below. The leaf
    // spans the left half of a middle that fills the parent, so 200 by 200.
    EXPECT_EQ(leaf->Rect(), Rect(-100, -100, 200, 200));
    parent->SetSizeDelta({600, 100});
    EXPECT_EQ(leaf->Rect(), Rect(-150, -50, 300, 100));
    middle->SetOffsetMax({-100, 0});
    // The middle shrinks from 600 to 500 wide, and the leaf takes half of it.
    EXPECT_EQ(leaf->Rect(), Rect(-125, -50, 250, 100));
    middle->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 40);
    EXPECT_EQ(leaf->Rect(), Rect(-10, -50, 20, 100));
    auto* other = Make("Other", nullptr);
    other->SetSizeDelta({80, 60});
    leaf->SetParent(other, false);
    EXPECT_EQ(leaf->Rect(), Rect(-20, -30, 40, 60));
    leaf->SetParent(nullptr, false);
    // Without a parent the anchors span nothing, leaving the size delta of zero.
    EXPECT_EQ(leaf->Rect(), Rect(0, 0, 0, 0));
}

TEST_F(RectTransformTest, TheAnchoredPositionIsThePivotsOffsetFromTheAnchorPoint) {
    auto* r = Make("Child", parent);
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetAnchoredPosition({-10, -5});
    // The parent's top-right corner is (200, 100) around its centred pivot.
    EXPECT_EQ(r->LocalPosition(), Vector3(190, 95, 0));
    r->SetLocalPosition({0, 0, 3});
    // The parent's pivot seen from its corner at (200, 100); the depth of 3 plays no part.
    EXPECT_EQ(r->AnchoredPosition(), Vector2(-200, -100));
}

TEST_F(RectTransformTest, WorldCornersRunClockwiseFromTheBottomLeft) {
    parent->SetPosition({10, 10, 0});
    parent->SetLocalScale({2, 2, 1});
    const auto corners = parent->GetWorldCorners();
    // The local corner (-200, -100) is doubled by the scale and then moved by 10: -400 + 10 and
    // -200 + 10.
    EXPECT_EQ(corners[0], Vector3(-390, -190, 0));
    EXPECT_EQ(corners[1], Vector3(-390, 210, 0));
    EXPECT_EQ(corners[2], Vector3(410, 210, 0));
    EXPECT_EQ(corners[3], Vector3(410, -190, 0));
}

TEST(ScreenTest, TheSafeAreaIsTheWholeScreenUntilSet) {
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Screen::SetSafeArea(Rect(0, 80, 1080, 1760));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 1080, 1760));
    // The screen is shared static state, so this also undoes the test's changes for later tests.
    Screen::Reset();
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 540, 960));
}

}  // namespace
