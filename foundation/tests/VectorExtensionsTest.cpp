/*
 * Checks that RandomRange takes its components one after another from the shared engine generator,
 * and that a range of zero width gives its end back.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/extensions/VectorExtensions.h"

using namespace Engine;

namespace {

TEST(VectorExtensionsTest, ComponentsAreDrawnInOrderFromTheEngineGenerator) {
    Random::InitState(11);
    const Vector3 v = VectorExtensions::RandomRange(Vector3(0, 10, -5), Vector3(1, 20, 5));
    const Vector2 w = VectorExtensions::RandomRange(Vector2(-1, -2), Vector2(1, 2));
    // The same seed replays the sequence, so five scalar draws (x, y, z, wx, wy) must equal the
    // two vector calls.
    Random::InitState(11);
    const float x = Random::Range(0.0f, 1.0f);
    const float y = Random::Range(10.0f, 20.0f);
    const float z = Random::Range(-5.0f, 5.0f);
    EXPECT_EQ(v, Vector3(x, y, z));
    const float wx = Random::Range(-1.0f, 1.0f);
    const float wy = Random::Range(-2.0f, 2.0f);
    EXPECT_EQ(w, Vector2(wx, wy));
}

TEST(VectorExtensionsTest, EqualEndsGiveThatValue) {
    EXPECT_EQ(VectorExtensions::RandomRange(Vector3(2, 3, 4), Vector3(2, 3, 4)), Vector3(2, 3, 4));
}

}  // namespace
