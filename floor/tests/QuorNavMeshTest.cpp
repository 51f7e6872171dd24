/*
 * Loads a small mesh into the engine and checks what the wrapper reports for paths and sampled
 * points on it. The runtime is reset before and after each test, because the mesh data is shared
 * by the whole process. Queries write into a path owned by the caller, which is reused from one
 * query to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "floor/navigation/QuorNavMesh.h"
#include "floor/navigation/QuorNavMeshPath.h"
#include "foundation/core/Exceptions.h"

using Engine::Vector3;

namespace {

class QuorNavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        // The floor spans 0 to 10 in x and z. The hole covers x 4 to 6 and z 3 to 9, so a straight
        // line at z = 5 is blocked and the shorter way round passes z = 3.
        Engine::NavMesh::AddNavMeshData({0, {{0, 0, 10, 10}}, {{4, 3, 2, 6}}});
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    INavMesh& mesh = QuorNavMesh::Instance();
    QuorNavMeshPath path;
};

TEST_F(QuorNavMeshTest, APathQueryFillsTheWrappedPathWithCornersAndStatus) {
    EXPECT_EQ(mesh.AllAreas(), -1);
    EXPECT_TRUE(mesh.CalculatePath({2, 0, 5}, {8, 0, 5}, mesh.AllAreas(), path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    EXPECT_EQ(path.Corners(), (std::vector<Vector3>{{2, 0, 5}, {4, 0, 3}, {6, 0, 3}, {8, 0, 5}}));
    Vector3 buffer[3];
    // Four corners exist but the buffer holds three, so the last is left out.
    EXPECT_EQ(path.GetCornersNonAlloc(buffer), 3);
    EXPECT_EQ(buffer[2], Vector3(6, 0, 3));

    EXPECT_TRUE(mesh.CalculatePath({2, 0, 5}, {12, 0, 5}, mesh.AllAreas(), path));
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);
    EXPECT_FALSE(mesh.CalculatePath({-3, 0, 5}, {8, 0, 5}, mesh.AllAreas(), path));
    EXPECT_EQ(path.Status(), NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners().empty());

    EXPECT_THROW(path.SetCorners({}), Quorvane::NotSupportedException);
    EXPECT_THROW(path.SetStatus(NavPathStatus::Complete), Quorvane::NotSupportedException);
    path.ClearCorners();
    EXPECT_EQ(path.GetCornersNonAlloc(buffer), 0);
}

TEST_F(QuorNavMeshTest, SamplingWithinTenUnitsSnapsToTheNearestMeshPoint) {
    Engine::NavMeshHit hit;
    EXPECT_TRUE(mesh.SamplePosition({5, 0, -4}, hit, 10, mesh.AllAreas()));
    EXPECT_EQ(hit.position, Vector3(5, 0, 0));
    // 11 units from the edge at z = 0 exceeds the reach of 10.
    EXPECT_FALSE(mesh.SamplePosition({5, 0, -11}, hit, 10, mesh.AllAreas()));
}

}  // namespace
