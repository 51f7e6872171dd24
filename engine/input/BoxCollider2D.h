#pragma once

#include "engine/input/Collider.h"
#include "engine/math/Vector.h"

namespace Engine {

/// A flat rectangle in its object's local x-y plane, for sprites and flat world views.
class BoxCollider2D : public Collider {
public:
    Vector2 Offset() const { return offset; }
    void SetOffset(const Vector2& value) { offset = value; }
    Vector2 Size() const { return size; }
    void SetSize(const Vector2& value) { size = value; }

    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;

private:
    Vector2 offset;
    Vector2 size = Vector2::One();
};

}  // namespace Engine
