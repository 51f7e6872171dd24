#pragma once

#include "engine/core/Random.h"
#include "engine/math/Vector.h"

/// Random vectors from the engine's generator.
class VectorExtensions {
public:
    /// Each component drawn in turn, x then y, between the matching components, both ends included.
    static Engine::Vector2 RandomRange(const Engine::Vector2& min, const Engine::Vector2& max) {
        Engine::Vector2 result;
        result.x = Engine::Random::Range(min.x, max.x);
        result.y = Engine::Random::Range(min.y, max.y);
        return result;
    }
    /// Each component drawn in turn, x, y then z, between the matching components, both ends included.
    static Engine::Vector3 RandomRange(const Engine::Vector3& min, const Engine::Vector3& max) {
        Engine::Vector3 result;
        result.x = Engine::Random::Range(min.x, max.x);
        result.y = Engine::Random::Range(min.y, max.y);
        result.z = Engine::Random::Range(min.z, max.z);
        return result;
    }
};
