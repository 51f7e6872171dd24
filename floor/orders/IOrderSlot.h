#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class IOrderModel;

/// One place on the counter that holds at most one order.
class IOrderSlot {
public:
    virtual ~IOrderSlot() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// The held order, or null.
    virtual IOrderModel* Order() const = 0;
    /// No order is held.
    virtual bool Available() const = 0;
    /// Stores the order only when the slot is free.
    virtual void PlaceOrder(IOrderModel& order) = 0;
    /// Empties the slot.
    virtual void RemoveOrder() = 0;
};
