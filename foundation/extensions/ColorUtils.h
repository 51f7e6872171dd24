#pragma once

#include "engine/math/Vector.h"

namespace Quorvane {

/// Colour blending.
class ColorUtils {
public:
    /// The screen blend of each channel, alpha included: 1 - (1 - a) × (1 - b).
    static constexpr Engine::Color Screen(const Engine::Color& a, const Engine::Color& b) {
        return {Screen(a.r, b.r), Screen(a.g, b.g), Screen(a.b, b.b), Screen(a.a, b.a)};
    }
    /// 1 - (1 - a) × (1 - b).
    static constexpr float Screen(float a, float b) { return 1 - (1 - a) * (1 - b); }
};

}  // namespace Quorvane
