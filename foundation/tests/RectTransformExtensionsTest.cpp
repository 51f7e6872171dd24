#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/RectTransformExtensions.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RectTransformExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->GetTransform();
        rect = static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>("Panel", canvas)->GetTransform());
        rect->SetSizeDelta({200, 100});
        rect->SetPivot({0.25f, 0.5f});
    }
    Transform* canvas = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(RectTransformExtensionsTest, ExtentsMeasureFromThePivotToEachEdge) {
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetRightExtent(*rect, false), 150);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetLeftExtent(*rect, false), 50);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetTopExtent(*rect, false), 50);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetBottomExtent(*rect, false), 50);
}

TEST_F(RectTransformExtensionsTest, RelativeExtentsHoldTheOppositeSides) {
    rect->SetPivot({0.25f, 0.2f});
    const RectRelativeExtents e = RectTransformExtensions::GetRelativeExtents(*rect, false);
    EXPECT_FLOAT_EQ(e.Right, 50);
    EXPECT_FLOAT_EQ(e.Left, 150);
    EXPECT_FLOAT_EQ(e.Upper, 20);
    EXPECT_FLOAT_EQ(e.Lower, 80);
}

TEST_F(RectTransformExtensionsTest, ExtentsFollowTheWorldScaleUnlessLocalIsAsked) {
    canvas->SetLocalScale({2, 3, 1});
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetRightExtent(*rect, false), 300);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetTopExtent(*rect, false), 150);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetRightExtent(*rect, true), 150);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetTopExtent(*rect, true), 50);
}

TEST_F(RectTransformExtensionsTest, WorldCornersAreTheLocalCornersThroughTheHierarchy) {
    canvas->SetPosition({10, 20, 5});
    canvas->SetLocalScale({2, 2, 1});
    rect->SetLocalPosition({1, 1, 0});
    // Local rectangle: x from -50 to 150, y from -50 to 50; world = (10, 20, 5) + 2 × (local + (1, 1)).
    ExpectNear(RectTransformExtensions::GetBottomLeftWorldCorner(*rect), {-88, -78, 5});
    ExpectNear(RectTransformExtensions::GetTopLeftWorldCorner(*rect), {-88, 122, 5});
    ExpectNear(RectTransformExtensions::GetTopRightWorldCorner(*rect), {312, 122, 5});
    ExpectNear(RectTransformExtensions::GetBottomRightWorldCorner(*rect), {312, -78, 5});

    const Rect world = RectTransformExtensions::GetWorldRect(*rect);
    EXPECT_FLOAT_EQ(world.x, -88);
    EXPECT_FLOAT_EQ(world.y, -78);
    EXPECT_FLOAT_EQ(world.width, 400);
    EXPECT_FLOAT_EQ(world.height, 200);
}

TEST_F(RectTransformExtensionsTest, ScreenSpaceCentresOnTheWorldPositionWhateverThePivot) {
    rect->SetPosition({100, 200, 0});
    const Rect screen = RectTransformExtensions::ToScreenSpace(*rect);
    EXPECT_FLOAT_EQ(screen.x, 0);
    EXPECT_FLOAT_EQ(screen.y, 150);
    EXPECT_FLOAT_EQ(screen.width, 200);
    EXPECT_FLOAT_EQ(screen.height, 100);
}

TEST_F(RectTransformExtensionsTest, RandomPositionsDrawXThenYWithinTheRectangleAndTheAnchors) {
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.3f, 0.9f});
    Random::InitState(7);
    const Vector2 local = RectTransformExtensions::GetRandomLocalPosition(*rect);
    const Vector2 anchored = RectTransformExtensions::GetRandomAnchoredPosition(*rect);
    Random::InitState(7);
    const Rect r = rect->Rect();
    const float x = Random::Range(r.XMin(), r.XMax());
    const float y = Random::Range(r.YMin(), r.YMax());
    EXPECT_FLOAT_EQ(local.x, x);
    EXPECT_FLOAT_EQ(local.y, y);
    const float ax = Random::Range(0.1f, 0.3f);
    const float ay = Random::Range(0.2f, 0.9f);
    EXPECT_FLOAT_EQ(anchored.x, ax);
    EXPECT_FLOAT_EQ(anchored.y, ay);

    const Vector2 plain = RectTransformExtensions::GetRandomLocalPosition(Rect(5, 6, 0, 0));
    EXPECT_FLOAT_EQ(plain.x, 5);
    EXPECT_FLOAT_EQ(plain.y, 6);
}

}  // namespace
