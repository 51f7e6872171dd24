/*
 * Checks path finding and point sampling on flat walkable areas with blocks cut out of them. Mesh
 * data is registered with the static NavMesh, either directly or by a surface component, and
 * queries then fill a caller's path or hit. For a path, the return value, the status and the
 * corners are checked together, since a partial path also counts as a success. Tests that need
 * another floor remove the fixture's room first, so that the two do not mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

// A 10 by 10 room on the ground, x and z from 0 to 10, with a block standing from x 4 to 6 and z 3 to 9.
class NavMeshTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Rectangles are x, z, width and depth: {4, 3, 2, 6} covers x 4..6 and z 3..9. The id is
        // kept so that a test can take the room away again.
        room = NavMesh::AddNavMeshData({0, {{0, 0, 10, 10}}, {{4, 3, 2, 6}}});
    }

    static void ExpectCorners(const NavMeshPath& path, const std::vector<Vector3>& expected) {
        const std::vector<Vector3> corners = path.Corners();
        // Ends only this helper, not the test, but keeps the loop from reading past the shorter
        // list.
        ASSERT_EQ(corners.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
            EXPECT_NEAR(corners[i].z, expected[i].z, 1e-3f) << "corner " << i;
        }
    }

    int room = 0;
    NavMeshPath path;
};

TEST_F(NavMeshTest, AClearWayIsOneStraightSegment) {
    // The line stays between z 1 and 2, below the block, which starts at z 3.
    EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {9, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    ExpectCorners(path, {{1, 0, 1}, {9, 0, 2}});
}

TEST_F(NavMeshTest, AWayBlockedByAnObstacleBendsAtItsNearerCorners) {
    // Round z 3 the way is 2.83 + 2 + 2.83 = 7.66 long; round z 9 it would be 4.47 + 2 + 4.47 =
    // 10.94.
    EXPECT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {8, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Round the low end of the block (z 3), which is nearer than its far end (z 9).
    ExpectCorners(path, {{2, 0, 5}, {4, 0, 3}, {6, 0, 3}, {8, 0, 5}});
}

TEST_F(NavMeshTest, ATargetOffTheMeshGivesAPartialPathToItsNearestPoint) {
    // The call returns true although the target is not reached; only the status tells the two
    // outcomes apart.
    EXPECT_TRUE(NavMesh::CalculatePath({8, 0, 5}, {14, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ExpectCorners(path, {{8, 0, 5}, {10, 0, 5}});

    // Inside the block: to the nearest side of it, still round the low end.
    EXPECT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {5.5f, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    // From x 5.5 the side at x 6 is 0.5 away and the one at x 4 is 1.5, so the path ends on the
    // far side, even though the start lies on the near one.
    ExpectCorners(path, {{2, 0, 5}, {4, 0, 3}, {6, 0, 3}, {6, 0, 5}});

    // A target that is not a number has no nearest point: the path stays at its start.
    EXPECT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {std::nanf(""), 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    // Leaves open how many corners there are, as long as none strays from the start.
    for (const Vector3& corner : path.Corners())
        EXPECT_EQ(corner, Vector3(2, 0, 5));
}

TEST_F(NavMeshTest, AStartOffTheMeshOrNoAreaGivesAnInvalidPathWithoutCorners) {
    struct Case {
        Vector3 source;
        int areaMask;
    };
    // The starts lie outside the room, inside the block and 5 above the floor; the last is on the
    // floor, but its mask allows no area.
    for (const Case& c : {Case{{-1, 0, 5}, NavMesh::AllAreas}, Case{{5, 0, 5}, NavMesh::AllAreas},
                          Case{{1, 5, 1}, NavMesh::AllAreas}, Case{{1, 0, 1}, 0}}) {
        // Fills the path with a valid result first, so the failing query has to clear the old
        // corners.
        NavMesh::CalculatePath({1, 0, 1}, {2, 0, 2}, NavMesh::AllAreas, path);
        EXPECT_FALSE(NavMesh::CalculatePath(c.source, {8, 0, 8}, c.areaMask, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
        EXPECT_EQ(path.CornerCount(), 0);
    }
}

TEST_F(NavMeshTest, AnUnreachableTargetGivesAPartialPathToTheNearestReachablePlace) {
    NavMesh::RemoveNavMeshData(room);
    NavMesh::AddNavMeshData({0, {{0, 0, 10, 10}}, {{0, 4, 10, 2}}});  // a wall across the room
    EXPECT_TRUE(NavMesh::CalculatePath({5, 0, 1}, {9, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ExpectCorners(path, {{5, 0, 1}, {9, 0, 4}});  // the near side of the wall, facing the target
}

TEST_F(NavMeshTest, AnLShapedFloorIsWalkedRoundItsInnerCorner) {
    NavMesh::RemoveNavMeshData(room);
    // The two arms share the square from 0 to 2, which joins them; the inner corner is at (2, 2).
    NavMesh::AddNavMeshData({0, {{0, 0, 10, 2}, {0, 0, 2, 10}}, {}});
    EXPECT_TRUE(NavMesh::CalculatePath({9, 0, 1}, {1, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    ExpectCorners(path, {{9, 0, 1}, {2, 0, 2}, {1, 0, 9}});
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestFreePointWithinTheDistance) {
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // From (5, 0, -3) the room is 3 away, so a limit of 2.9 just misses it. From (13, 0, 14) the
    // corner lies 3 and 4 off, a distance of 5, while (30, 0, 30) is more than 28 from the room.
    const Case cases[] = {
        {{3, 0, 3}, 10, true, {3, 0, 3}},      // on the floor
        {{5, 0, -3}, 10, true, {5, 0, 0}},     // in front of the room
        {{5, 0, -3}, 2.9f, false, {}},         // too far
        {{4.5f, 0, 6}, 10, true, {4, 0, 6}},   // inside the block: its nearest side
        {{13, 0, 14}, 10, true, {10, 0, 10}},  // past a corner of the room
        {{3, 1, 3}, 10, true, {3, 0, 3}},      // above the floor
        {{30, 0, 30}, 10, false, {}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(Vector3::Distance(hit.position, c.expected), 0, 1e-4f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, c.expected), 1e-4f);
        }
    }
    NavMeshHit hit;
    // The point is on the floor, but an empty mask leaves no area to find it in.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 10, 0));
}

TEST_F(NavMeshTest, ASurfaceLaysItsLocalPlaneOnTheGroundWhileItIsEnabled) {
    NavMesh::RemoveNavMeshData(room);
    auto* go = GameObject::Create("Floor");
    go->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));  // local y becomes world z
    auto* surface = go->AddComponent<NavMeshSurface>();
    // In world terms the floor covers x -5..5 and z -9..9, and the block x -1..2 and z 2..4.
    surface->SetAreas({{-5, -9, 10, 18}}, {{-1, 2, 3, 2}});
    Step();

    NavMeshHit hit;
    // With a limit of 0.01 the point itself has to be on the mesh; a larger one could be met by a
    // place nearby.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.01f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 6}, NavMesh::AllAreas, path));
    // The straight way along x 0 runs into the block. Its left side is 1 away and its right side
    // 2, so the path bends left.
    ExpectCorners(path, {{0, 0, 0}, {-1, 0, 2}, {-1, 0, 4}, {0, 0, 6}});

    // No Step follows, so the surface has to withdraw its data as soon as it is deactivated, and
    // to bring it back just as promptly below.
    go->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.01f, NavMesh::AllAreas));
    go->SetActive(true);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.01f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, AReusedPathCopiesAsManyCornersAsFitAndClears) {
    NavMesh::CalculatePath({2, 0, 5}, {8, 0, 5}, NavMesh::AllAreas, path);
    Vector3 two[2];
    // The path has four corners, but the copy stops at the size of the array and returns the
    // number written, counted from the start of the path.
    EXPECT_EQ(path.GetCornersNonAlloc(two), 2);
    EXPECT_EQ(two[1], Vector3(4, 0, 3));
    Vector3 many[8];
    EXPECT_EQ(path.GetCornersNonAlloc(many), 4);
    path.ClearCorners();
    EXPECT_EQ(path.CornerCount(), 0);
    EXPECT_EQ(path.GetCornersNonAlloc(many), 0);
}

}  // namespace
