#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

/// A place marked in the scene: a ticket place on the board or a place on the counter.
class IOrderTicketPivot {
public:
    virtual ~IOrderTicketPivot() = default;
    /// The marker's world position.
    virtual Engine::Vector3 Position() const = 0;
    /// The marker's world rotation.
    virtual Engine::Quaternion Rotation() const = 0;
};
