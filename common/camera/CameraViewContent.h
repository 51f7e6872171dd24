#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

/// Marks the part of the gameplay scene the restaurant camera must show: two scene points at
/// opposite corners of the content.
class CameraViewContent : public Engine::Behaviour {
public:
    /// The scene point at one corner.
    Engine::Transform* Min() const { return min.Get(); }
    void SetMin(Engine::Transform* value) { min = value; }
    /// The scene point at the opposite corner.
    Engine::Transform* Max() const { return max.Get(); }
    void SetMax(Engine::Transform* value) { max = value; }

    /// The box between the two points: x and y ordered, z taken from Min and Max as placed.
    /// Both points must be set.
    Engine::Bounds Bounds() const;

    /// Orders the x and y components of the two points so that bottomLeft holds the smaller ones.
    static void GetCorners(Engine::Vector3& bottomLeft, Engine::Vector3& topRight);

private:
    Engine::Weak<Engine::Transform> min;
    Engine::Weak<Engine::Transform> max;
};
