#pragma once

#include <string>

#include "engine/math/Vector.h"

/// A box that a dragged camera rig is kept inside.
class CameraBounds {
public:
    Engine::Vector3 Min() const { return min; }
    Engine::Vector3 Max() const { return max; }
    Engine::Vector3 Center() const { return center; }
    Engine::Vector3 Size() const { return size; }
    /// Whether the area is meant as a circle; no operation reads it.
    bool IsCircle() const { return isCircle; }
    void SetIsCircle(bool value) { isCircle = value; }

    /// Stores the corners as given and derives the size and the centre.
    void SetMinMax(const Engine::Vector3& newMin, const Engine::Vector3& newMax);
    /// Whether the position lies inside on the ground: x and z are tested, y is not.
    bool Contains(const Engine::Vector3& position) const;
    /// The position with each component limited to [Min, Max].
    Engine::Vector3 Clamp(const Engine::Vector3& position) const;
    /// "Min=(x, y, z), Max=(x, y, z)".
    std::string ToString() const;

private:
    Engine::Vector3 min;
    Engine::Vector3 max;
    Engine::Vector3 center;
    Engine::Vector3 size;
    bool isCircle = false;
};
