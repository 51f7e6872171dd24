/*
 * Checks rotations by their effect, within small tolerances where the arithmetic rounds. The tests
 * rest on q and -q being one rotation: comparison must treat them alike, and interpolation must
 * not take the long way or collapse between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

using namespace Engine;

namespace {

float Length(const Quaternion& q) {
    return std::sqrt(Quaternion::Dot(q, q));
}

Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

TEST(QuaternionTest, AQuaternionAndItsNegationAreTheSameRotation) {
    const Quaternion q = Quaternion::Euler(10, 70, -20);
    EXPECT_TRUE(Quaternion::SameRotation(q, q));
    EXPECT_TRUE(Quaternion::SameRotation(q, Negated(q)));
    EXPECT_FALSE(Quaternion::SameRotation(q, Quaternion::Euler(10, 75, -20)));
    // Identity is (0, 0, 0, 1) and the half turn (0, 1, 0, 0): their dot product is 0, as far
    // apart as two rotations get.
    EXPECT_FALSE(Quaternion::SameRotation(Quaternion::Identity(), Quaternion::Euler(0, 180, 0)));
}

TEST(QuaternionTest, LerpTakesTheShortWayAndNeverPassesThroughZero) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // Toward the negated quarter turn: still the quarter turn, so half way is 45 degrees, not 135 the
    // long way round.
    for (const Quaternion& target : {quarter, Negated(quarter)}) {
        const Quaternion half = Quaternion::Lerp(Quaternion::Identity(), target, 0.5f);
        // A plain blend half way to the quarter turn has a length of about 0.92, so the result
        // must be normalized.
        EXPECT_NEAR(Length(half), 1, 1e-5f);
        EXPECT_NEAR(half.EulerAngles().y, 45, 1e-2f);
        EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Lerp(Quaternion::Identity(), target, 1), quarter));
    }
    // From q to -q there is nothing to turn: every step is q, none the zero quaternion.
    const Quaternion q = Quaternion::Euler(30, 40, 50);
    // The critical step is 0.5, where a plain blend gives 0.5q - 0.5q = 0, which has no direction
    // to normalize.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const Quaternion step = Quaternion::Lerp(q, Negated(q), t);
        EXPECT_NEAR(Length(step), 1, 1e-5f) << t;
        EXPECT_TRUE(Quaternion::SameRotation(step, q)) << t;
    }
}

TEST(QuaternionTest, LerpClampsItsFactorAndTakesANonNumberAsZero) {
    const Quaternion a = Quaternion::Euler(0, 20, 0), b = Quaternion::Euler(0, 80, 0);
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Lerp(a, b, -3), a));
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Lerp(a, b, 7), b));
    // Comparisons with NaN are false, so a clamp built on them alone can let it through.
    EXPECT_TRUE(Quaternion::SameRotation(Quaternion::Lerp(a, b, std::nanf("")), a));
}

TEST(QuaternionTest, LookRotationTurnsTheForwardAxisToTheDirection) {
    for (const Vector3& direction :
         {Vector3{1, 0, 0}, Vector3{0, 0, -3}, Vector3{-1, 0, 1}, Vector3{0.2f, 0, 5}}) {
        const Vector3 forward = Quaternion::LookRotation(direction) * Vector3::Forward();
        EXPECT_NEAR(Vector3::Distance(forward, direction.Normalized()), 0, 1e-5f);
    }
    // A zero vector has no direction to normalize.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

}  // namespace
