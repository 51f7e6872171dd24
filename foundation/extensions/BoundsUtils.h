#pragma once

#include <vector>

#include "engine/math/Vector.h"

/// Axis-aligned boxes merged and drawn.
class BoundsUtils {
public:
    /// The smallest box holding every box: per axis the least minimum and the greatest maximum. No
    /// boxes give minimum +infinity and maximum −infinity.
    static Engine::Bounds GetAggregatedBounds(const std::vector<Engine::Bounds>& bounds);
    /// Draws the box's twelve edges as debug lines in the colour, kept for 100 seconds, without depth
    /// test.
    static void DebugBounds(const Engine::Bounds& b, const Engine::Color& color);
};
