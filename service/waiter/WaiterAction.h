#pragma once

#include "engine/math/Vector.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"

/// One accepted tap: a table, a dish or counter item, or (with neither) the trash.
class WaiterAction {
public:
    WaiterAction(Engine::Vector3 position, Engine::Vector3 tagPosition)
        : position(position), tagPosition(tagPosition) {}

    IOrderModel* Order() const { return order; }
    void SetOrder(IOrderModel* value) { order = value; }
    ITableModel* Table() const { return table; }
    void SetTable(ITableModel* value) { table = value; }
    /// Where the waiter should go; only the trash action walks there, the others read their target again.
    Engine::Vector3 Position() const { return position; }
    /// Where the action's mark is shown.
    Engine::Vector3 TagPosition() const { return tagPosition; }
    bool IsOrderInteraction() const { return order != nullptr; }
    bool IsTableInteraction() const { return table != nullptr; }

private:
    IOrderModel* order = nullptr;
    ITableModel* table = nullptr;
    Engine::Vector3 position;
    Engine::Vector3 tagPosition;
};
