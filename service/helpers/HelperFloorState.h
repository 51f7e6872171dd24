#pragma once

#include <vector>

#include "floor/central/ICustomerCentralModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/waiter/IWaiterModel.h"

/// What the idle hints read of the floor, the kitchen and the waiter's tray.
class HelperFloorState {
public:
    /// The models must outlive the reader.
    HelperFloorState(ICustomerCentralModel& customerCentral, IWaiterModel& waiter,
                     IWorkerManagerModel& workerManager)
        : customerCentral(customerCentral), waiter(waiter), workerManager(workerManager) {}

    /// The tables whose group awaits or eats its dishes, in table order.
    std::vector<ITableModel*> WaitingTables() const;
    /// The finished dishes standing on the stoves, in cook order.
    std::vector<IOrderModel*> ReadyDishes() const;
    /// The first waiting table that takes a dish of the tray, or none (also for an empty tray).
    ITableModel* FirstTableForTray() const;
    /// The tray holds a dish some waiting table takes.
    bool CanServeTray() const { return FirstTableForTray() != nullptr; }
    /// The first waiting table that takes the dish, or none.
    ITableModel* FirstTableFor(const IOrderModel& order) const;

private:
    ICustomerCentralModel& customerCentral;
    IWaiterModel& waiter;
    IWorkerManagerModel& workerManager;
};
