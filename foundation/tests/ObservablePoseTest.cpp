#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ObservablePose.h"

TEST(ObservablePoseTest, EverySetIsHeardWithItsValueAndKept) {
    ObservablePose pose;
    EXPECT_EQ(pose.Position(), Engine::Vector3::Zero());
    EXPECT_TRUE(Engine::Quaternion::SameRotation(pose.Rotation(), Engine::Quaternion::Identity()));
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Quaternion> rotations;
    pose.OnPositionChange().Add([&](Engine::Vector3 value) {
        // The new value is in place by the time a listener hears of it.
        EXPECT_EQ(pose.Position(), value);
        positions.push_back(value);
    });
    pose.OnRotationChange().Add([&](Engine::Quaternion value) { rotations.push_back(value); });

    const Engine::Quaternion turned = Engine::Quaternion::Euler(0, 90, 0);
    pose.SetPosition({1, 2, 3});
    pose.SetPosition({1, 2, 3});
    pose.SetRotation(turned);

    EXPECT_EQ(positions, (std::vector<Engine::Vector3>{{1, 2, 3}, {1, 2, 3}}));
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_TRUE(Engine::Quaternion::SameRotation(pose.Rotation(), turned));
}
