/*
 * Folds a list of boxes into one enclosing box, and draws a box as wireframe debug lines.
 */
#include "foundation/extensions/BoundsUtils.h"

#include <limits>

#include "engine/core/DebugDraw.h"

Engine::Bounds BoundsUtils::GetAggregatedBounds(const std::vector<Engine::Bounds>& bounds) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting inverted lets the first finite box replace both corners; starting from zeros would
    // pull the origin into the result.
    Engine::Bounds result{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const auto& b : bounds) {
        result.min = Engine::Vector3::Min(result.min, b.min);
        result.max = Engine::Vector3::Max(result.max, b.max);
    }
    return result;
}

void BoundsUtils::DebugBounds(const Engine::Bounds& b, const Engine::Color& color) {
    constexpr float kSeconds = 100;
    const Engine::Vector3& lo = b.min;
    const Engine::Vector3& hi = b.max;
    auto corner = [&](bool x, bool y, bool z) {
        return Engine::Vector3(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z);
    };
    // Every edge joins two corners that differ in one axis.
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the low or high end per axis: i = 5 is (hi.x, lo.y, hi.z).
        const bool x = i & 1, y = i & 2, z = i & 4;
        // Edges start only at their low end, so none is drawn twice; i = 5 draws just its y edge.
        if (!x)
            Engine::DebugDraw::DrawLine(corner(x, y, z), corner(true, y, z), color, kSeconds, false);
        if (!y)
            Engine::DebugDraw::DrawLine(corner(x, y, z), corner(x, true, z), color, kSeconds, false);
        if (!z)
            Engine::DebugDraw::DrawLine(corner(x, y, z), corner(x, y, true), color, kSeconds, false);
    }
}
