/*
 * Answers the hints' questions by reading the models anew on each call, so no result is stored
 * here and the calls need no order. Both table lookups go through WaitingTables, so a table in any
 * other state is never offered, and the first match in the order of Tables() wins.
 */
#include "service/helpers/HelperFloorState.h"

#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/WorkerState.h"

std::vector<ITableModel*> HelperFloorState::WaitingTables() const {
    std::vector<ITableModel*> tables;
    for (ITableModel* table : customerCentral.Tables()) {
        const TableState state = table->State();
        if (state == TableState::WaitingOrder || state == TableState::OrderIncoming ||
            state == TableState::Eating)
            tables.push_back(table);
    }
    return tables;
}

std::vector<IOrderModel*> HelperFloorState::ReadyDishes() const {
    std::vector<IOrderModel*> dishes;
    for (IWorkerModel* worker : workerManager.Workers()) {
        // A worker in the ready state without an active order is passed over, so the list holds no
        // null and callers may dereference its entries.
        if (worker->State() == WorkerState::OrderReady && worker->ActiveOrder() != nullptr)
            dishes.push_back(worker->ActiveOrder());
    }
    return dishes;
}

ITableModel* HelperFloorState::FirstTableForTray() const {
    const std::vector<IOrderModel*>& tray = waiter.FoodTray();
    if (tray.empty())
        return nullptr;
    for (ITableModel* table : WaitingTables()) {
        if (table->CanReceiveOrders(tray))
            return table;
    }
    return nullptr;
}

ITableModel* HelperFloorState::FirstTableFor(const IOrderModel& order) const {
    for (ITableModel* table : WaitingTables()) {
        if (table->CanReceiveOrder(&order))
            return table;
    }
    return nullptr;
}
