#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

/// A place in the scene where a customer stands or sits: line places, chairs, spawn points, exits.
class ICustomerSlot {
public:
    virtual ~ICustomerSlot() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// Shows or hides the slot's scene object.
    virtual void SetActive(bool active) = 0;
};
