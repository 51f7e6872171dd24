#pragma once

#include "engine/input/Collider.h"
#include "engine/math/Vector.h"

namespace Engine {

/// A box in its object's local space (so it turns and scales with the object).
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value) { center = value; }
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value) { size = value; }

    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;

private:
    Vector3 center;
    Vector3 size = Vector3::One();
};

}  // namespace Engine
