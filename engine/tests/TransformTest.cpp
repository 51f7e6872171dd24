/*
 * Checks that world positions, rotations and matrices stay right when something above a transform
 * changes after they were first read. The fixture builds a chain of root, middle and leaf plus a
 * separate transform called other. The expected values come from static helpers that recompute the
 * result from local values alone, so they cannot share a stale placement with the code under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::EngineTest;

namespace {

class TransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root")->GetTransform();
        middle = GameObject::Create("Middle", root)->GetTransform();
        leaf = GameObject::Create("Leaf", middle)->GetTransform();
        other = GameObject::Create("Other")->GetTransform();
        root->SetLocalPosition({1, 2, 3});
        middle->SetLocalPosition({0, 1, 0});
        middle->SetLocalEulerAngles({0, 90, 0});
        leaf->SetLocalPosition({2, 0, 0});
        other->SetLocalPosition({-5, 0, 0});
        // The offset and the scale of 2 make local and world values differ under this parent, so a
        // reparenting that mixes them up shows.
        other->SetLocalScale({2, 2, 2});
    }

    // The world matrix composed from the local values up the chain, without any kept placement.
    static Matrix4x4 Composed(const Transform* t) {
        // The parent's matrix goes on the left, so a point passes through the leaf's local values
        // first and the topmost ones last.
        const Matrix4x4 local = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
        return t->Parent() ? Composed(t->Parent()) * local : local;
    }

    static Quaternion ComposedRotation(const Transform* t) {
        return t->Parent() ? ComposedRotation(t->Parent()) * t->LocalRotation() : t->LocalRotation();
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
};

TEST_F(TransformTest, WorldPlacementsFollowEveryChangeAboveThemOnceTheyWereRead) {
    // The changes run in order on one hierarchy and add up: the leaf leaves the middle only after
    // the middle has gone under other. Reordering them changes what the later ones cover.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the root moves",
         [&] {
             root->SetPosition({4, 0, -1});
         }},
        {"the root turns",
         [&] {
             root->SetEulerAngles({0, 0, 45});
         }},
        {"the root is scaled",
         [&] {
             root->SetLocalScale({2, 1, 3});
         }},
        {"the middle moves in the world",
         [&] {
             middle->Translate({0, 0, 2});
         }},
        {"the middle turns", [&] { middle->SetRotation(Quaternion::Euler(10, 20, 30)); }},
        {"the middle moves under another parent keeping its place", [&] { middle->SetParent(other, true); }},
        {"the leaf moves under another parent keeping its local values",
         [&] { leaf->SetParent(root, false); }},
        {"the leaf becomes a root", [&] { leaf->SetParent(nullptr, true); }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        // Read first, so a placement kept from before the change would show.
        (void)leaf->Position();
        (void)middle->Rotation();
        const Vector3 before = middle->Position();
        apply();
        const Matrix4x4 expected = Composed(leaf);
        ExpectNear(leaf->Position(), expected.MultiplyPoint({0, 0, 0}));
        ExpectNear(leaf->TransformPoint({1, 1, 1}), expected.MultiplyPoint({1, 1, 1}));
        // The point is carried out by the recomputed matrix and back by the transform, so a stale
        // inverse cannot cancel out a stale forward matrix.
        ExpectNear(leaf->InverseTransformPoint(expected.MultiplyPoint({3, -1, 2})), {3, -1, 2});
        ExpectNear(middle->Forward(), ComposedRotation(middle) * Vector3::Forward());
        // The text of the change selects this check, so rewording that entry would silently switch
        // it off.
        if (std::string(change).find("keeping its place") != std::string::npos)
            ExpectNear(middle->Position(), before);
    }
}

TEST_F(TransformTest, SettingAWorldPositionUnderAMovedParentLandsThere) {
    (void)leaf->Position();
    root->SetLocalScale({2, 2, 2});
    leaf->SetPosition({7, 8, 9});
    ExpectNear(leaf->Position(), {7, 8, 9});
    middle->SetLocalPosition({0, 3, 0});
    // The middle rises by 2 under a root scaled by 2, so the leaf should go up by 4, from y = 8 to
    // 12.
    ExpectNear(leaf->Position(), Composed(leaf).MultiplyPoint({0, 0, 0}));
}

}  // namespace
