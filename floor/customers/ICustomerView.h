#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/customers/ICustomerAnimationView.h"
#include "ui/controls/IWorldClickable.h"

namespace Engine {
class Transform;
}  // namespace Engine

/// The world view of one customer: the animal model that walks, turns, plays its clips and takes taps.
class ICustomerView : public IWorldClickable {
public:
    /// The view's transform, which its pivot adopts.
    virtual Engine::Transform* ViewTransform() const = 0;
    /// The world position.
    virtual Engine::Vector3 Position() const = 0;
    /// The clips of its animal model.
    virtual ICustomerAnimationView* Animation() const = 0;
    virtual void SetPosition(Engine::Vector3 position) = 0;
    virtual void SetRotation(Engine::Quaternion rotation) = 0;
    /// Re-parents it without keeping its world placement.
    virtual void SetParent(Engine::Transform* parent) = 0;
    /// Initializes its animation view and collects its colliders again, the animal model's included.
    virtual void Initialize() = 0;
    /// Destroys it.
    virtual void Dispose() = 0;
};
