#pragma once

#include "engine/math/Vector.h"

class ICustomerModel;
class IOrderModel;
class ITableModel;
class ITrashModel;

/// The player's taps on the floor as the bot makes them: each one reaches the models the way a view's
/// tap does, so another input path (taps on the screen) can take its place.
class IFloorTaps {
public:
    virtual ~IFloorTaps() = default;
    /// A tap on one customer of a group, which selects the group.
    virtual void TapCustomer(ICustomerModel& customer) = 0;
    /// A tap on a table: seats the selected group there, or sends the waiter to it.
    virtual void TapTable(ITableModel& table) = 0;
    /// A tap on a dish at a stove or an item on the counter: the waiter fetches it.
    virtual void TapOrder(IOrderModel& order) = 0;
    /// A tap on the bin; the waiter empties his tray at `waiterPoint`.
    virtual void TapTrash(ITrashModel& trash, Engine::Vector3 waiterPoint) = 0;
    /// A tap asked for has not reached its model yet (taps that take frames); the bot waits for it.
    virtual bool Pending() const { return false; }
};
