#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "floor/CustomerSlot.h"
#include "floor/ICustomerSlot.h"

/// Where one table stands in the scene: the waiter's point beside it, the chairs, and the points where
/// served dishes are put and order tickets start.
class TablePivot final : public Engine::Behaviour {
public:
    /// Where the waiter stands to serve the table.
    Engine::Transform* WaiterPoint() const { return waiterPoint.Get(); }
    /// Where served dishes are put.
    Engine::Transform* FoodPoint() const { return foodPoint.Get(); }
    /// Where the table's order tickets start.
    Engine::Transform* TicketPoint() const { return ticketPoint.Get(); }
    /// The chairs still in the scene, in seating order.
    std::vector<const ICustomerSlot*> Chairs() const;

    void SetWaiterPoint(Engine::Transform* value) { waiterPoint = value; }
    void SetFoodPoint(Engine::Transform* value) { foodPoint = value; }
    void SetTicketPoint(Engine::Transform* value) { ticketPoint = value; }
    void SetChairs(const std::vector<CustomerSlot*>& value);

private:
    Engine::Weak<Engine::Transform> waiterPoint;
    Engine::Weak<Engine::Transform> foodPoint;
    Engine::Weak<Engine::Transform> ticketPoint;
    std::vector<Engine::Weak<CustomerSlot>> chairs;
};
