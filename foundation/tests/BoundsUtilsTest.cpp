/*
 * Checks box aggregation, debug drawing of a box and the unloading of combined meshes. The drawing
 * test reads back the line list that DebugDraw shares between callers, so it clears that list
 * before and after. The mesh test builds a small GameObject tree, unloads below its root and then
 * inspects which meshes were destroyed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/DebugDraw.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/extensions/BoundsUtils.h"
#include "foundation/extensions/CombinedMeshUtils.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

TEST(BoundsUtilsTest, TheAggregateHoldsEveryBox) {
    const Bounds b = BoundsUtils::GetAggregatedBounds({{{0, 0, 0}, {1, 1, 1}}, {{-1, 2, 0}, {0, 3, 5}}});
    EXPECT_EQ(b.min, Vector3(-1, 0, 0));
    EXPECT_EQ(b.max, Vector3(1, 3, 5));
}

// With no input the minimum stays at plus infinity and the maximum at minus infinity, so merging
// any finite box into the result gives exactly that box.
TEST(BoundsUtilsTest, NoBoxesGiveTheEmptyInfiniteBox) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Bounds b = BoundsUtils::GetAggregatedBounds({});
    EXPECT_EQ(b.min, Vector3(inf, inf, inf));
    EXPECT_EQ(b.max, Vector3(-inf, -inf, -inf));
}

TEST(BoundsUtilsTest, DebugBoundsDrawsEachOfTheTwelveEdgesOnceForAHundredSeconds) {
    DebugDraw::Clear();
    BoundsUtils::DebugBounds({{0, 0, 0}, {1, 2, 3}}, Color(1, 0, 0));
    const auto lines = DebugDraw::Lines();
    ASSERT_EQ(lines.size(), 12u);
    float total = 0;
    for (const auto& l : lines) {
        total += Vector3::Distance(l.start, l.end);
        EXPECT_FALSE(l.depthTest);
        EXPECT_EQ(l.color, Color(1, 0, 0));
        EXPECT_NEAR(l.expiresAt - Time::timeAsDouble(), 100.0, 1e-6);
    }
    // Four parallel edges run along each axis, so the lengths add up to 24. Together with the
    // count of twelve, this exposes an edge that replaces one of another length.
    EXPECT_FLOAT_EQ(total, 4 * (1 + 2 + 3));
    DebugDraw::Clear();
}

class CombinedMeshUtilsTest : public EngineTest {
protected:
    static std::shared_ptr<Mesh> Show(GameObject* go, const std::string& meshName) {
        auto mesh = std::make_shared<Mesh>(meshName);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return mesh;
    }
};

TEST_F(CombinedMeshUtilsTest, CombinedMeshesBelowTheRootAreDestroyedForEveryUser) {
    auto* root = GameObject::Create("Root");
    auto rootMesh = Show(root, "CombinedRoot");
    auto* first = GameObject::Create("First", root->GetTransform());
    auto shared = Show(first, "Combined_0");
    auto deep = Show(GameObject::Create("Deep", first->GetTransform()), "CombinedDeep");
    auto plain = Show(GameObject::Create("Plain", root->GetTransform()), "Floor");
    // The name match is case-sensitive, so this lower-case name must survive.
    auto lower = Show(GameObject::Create("Lower", root->GetTransform()), "combinedLower");
    auto* outside = GameObject::Create("Outside");
    // A user outside the tree shares First's mesh, so its null SharedMesh below shows that the
    // mesh itself was destroyed, not merely detached under the root.
    outside->AddComponent<MeshFilter>()->SetSharedMesh(shared);

    CombinedMeshUtils::UnloadCombinedMeshes(*root->GetTransform());
    EXPECT_TRUE(shared->IsDestroyed());
    EXPECT_TRUE(deep->IsDestroyed());
    EXPECT_EQ(outside->GetComponent<MeshFilter>()->SharedMesh(), nullptr);
    EXPECT_FALSE(plain->IsDestroyed());
    EXPECT_FALSE(lower->IsDestroyed());
    EXPECT_FALSE(rootMesh->IsDestroyed());  // only what is below the root
}

}  // namespace
