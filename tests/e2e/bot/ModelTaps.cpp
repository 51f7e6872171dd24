#include "tests/e2e/bot/ModelTaps.h"

#include "floor/customers/ICustomerModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"
#include "service/kitchen/ITrashModel.h"

void ModelTaps::TapCustomer(ICustomerModel& customer) {
    // A customer's view reports the click first (its sound), then the interaction that selects the group.
    customer.Click();
    customer.Interact();
}

void ModelTaps::TapTable(ITableModel& table) {
    table.Interact();
}

void ModelTaps::TapOrder(IOrderModel& order) {
    order.Interact();
}

void ModelTaps::TapTrash(ITrashModel& trash, Engine::Vector3 waiterPoint) {
    trash.Interact(waiterPoint);
}
