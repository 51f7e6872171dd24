#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// A colour key of a gradient: the colour at a time in [0, 1].
struct GradientColorKey {
    Color color;
    float time = 0;
};

/// A colour ramp over [0, 1]: colours blended linearly between the keys that neighbour a time, held flat
/// before the earliest key and after the latest.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientColorKey> keys) : keys(std::move(keys)) {}

    /// The colour at `time`; white when the gradient has no keys.
    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return keys; }
    /// Replaces every key; their order does not matter.
    void SetColorKeys(std::vector<GradientColorKey> value) { keys = std::move(value); }

private:
    std::vector<GradientColorKey> keys;
};

}  // namespace Engine
