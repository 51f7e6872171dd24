#pragma once

#include "engine/math/Vector.h"

namespace Quorvane {

/// A source of random draws; a scripted provider fixes every draw of the code that receives it.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;
    /// A float in [0, 1], both ends possible.
    virtual float Value() = 0;
    /// An int from a inclusive to b exclusive (a when a >= b).
    virtual int Range(int a, int b) = 0;
    /// A float from a to b, both inclusive.
    virtual float Range(float a, float b) = 0;
    /// Each component drawn in turn, x, y then z, between the matching components of a and b.
    virtual Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3& b) = 0;
};

}  // namespace Quorvane
