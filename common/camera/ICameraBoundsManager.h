#pragma once

#include "common/camera/ICameraBounds.h"

namespace Engine {
class Transform;
}

/// Camera bounds spanned between two scene points, the far one of which the game moves.
class ICameraBoundsManager : public ICameraBounds {
public:
    /// The point at the near edge.
    virtual Engine::Transform* SafeBottom() const = 0;
    /// The point at the far edge.
    virtual Engine::Transform* SafeTop() const = 0;
    /// Sets the far point and refreshes the area once both points are set.
    virtual void SetSafeTop(Engine::Transform* value) = 0;
};
