#pragma once

#include "engine/math/Vector.h"

/// The limits a dragged camera rig is kept inside.
class ICameraBounds {
public:
    virtual ~ICameraBounds() = default;
    /// Recomputes the limits from their scene points.
    virtual void RefreshBounds() = 0;
    /// The position limited to the bounds' safe area, component by component.
    virtual Engine::Vector3 ClampToSafeArea(const Engine::Vector3& position) const = 0;
};
