#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
class Animator;
}  // namespace Engine

/// The world view of one customer, as the group's view holds it.
class ICustomerView {
public:
    virtual ~ICustomerView() = default;
    /// The view's transform, which its pivot adopts.
    virtual Engine::Transform* ViewTransform() const = 0;
    /// The animator that plays the customer's animations.
    virtual Engine::Animator* AnimationView() const = 0;
};
