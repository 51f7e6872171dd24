/*
 * Raises the serve hint when a carried dish fits a table. Events from the waiter, the customers
 * and the watched table reach the handlers, which drop a condition that may be out of date and run
 * Evaluate again. Evaluate asks the floor state for the first fitting table, watches it and then
 * reports the condition.
 */
#include "service/helpers/ServeHelperModel.h"

ServeHelperModel::ServeHelperModel(ICustomerCentralModel& customerCentral,
                                   ICustomerManagerModel& customerManager, IWorkerManagerModel& workerManager,
                                   IWaiterModel& waiter)
    : PlayerHelperModel(HelperType::Serve),
      customerManager(customerManager),
      waiter(waiter),
      floor(customerCentral, waiter, workerManager) {}

ServeHelperModel::~ServeHelperModel() {
    // Called here because virtual calls made from the base destructor would no longer reach this
    // class's Unsubscribe and ClearHighlight.
    Dispose();
}

void ServeHelperModel::Subscribe() {
    waiter.OnFoodCollected().Add(this, &ServeHelperModel::HandleFoodCollected);
    waiter.OnFoodDelivered().Add(this, &ServeHelperModel::HandleFoodDelivered);
    waiter.OnDumpFood().Add(this, &ServeHelperModel::HandleDumpFood);
    customerManager.OnCustomerWaitingOrder().Add(this, &ServeHelperModel::HandleCustomerWaitingOrder);
}

// Must mirror Subscribe pair by pair: the models outlive the helper, so a handler left behind
// would point at a destroyed object.
void ServeHelperModel::Unsubscribe() {
    waiter.OnFoodCollected().Remove(this, &ServeHelperModel::HandleFoodCollected);
    waiter.OnFoodDelivered().Remove(this, &ServeHelperModel::HandleFoodDelivered);
    waiter.OnDumpFood().Remove(this, &ServeHelperModel::HandleDumpFood);
    customerManager.OnCustomerWaitingOrder().Remove(this, &ServeHelperModel::HandleCustomerWaitingOrder);
}

void ServeHelperModel::Highlight(ITableModel* table) {
    WatchTable(table, &ITableModel::OnCustomerReaction, &ServeHelperModel::HandleTableCustomerReaction);
}

void ServeHelperModel::Evaluate() {
    if (!waiter.IsCarringAnyFood())
        return;
    ITableModel* table = floor.FirstTableForTray();
    if (table == nullptr)
        return;
    Highlight(table);
    ReportCondition();
}

std::optional<Engine::Vector3> ServeHelperModel::FindTargetPosition() {
    ITableModel* table = floor.FirstTableForTray();
    if (table == nullptr)
        return std::nullopt;
    // The first fitting table may differ from the one Evaluate found, so the watch moves together
    // with the returned position.
    Highlight(table);
    return table->Position();
}

void ServeHelperModel::HandleFoodCollected(IOrderModel&) {
    ResetHelperCondition();
    Evaluate();
}

void ServeHelperModel::HandleFoodDelivered(IOrderModel&) {
    const ITableModel* table = WatchedTable();
    // The hint stays while its table still takes something from the tray: with two dishes for one
    // table, delivering the first changes nothing. Otherwise the next table is sought.
    if (table != nullptr && table->CanReceiveOrders(waiter.FoodTray()))
        return;
    ResetHelperCondition();
    Evaluate();
}

void ServeHelperModel::HandleDumpFood() {
    ResetHelperCondition();
}

void ServeHelperModel::HandleCustomerWaitingOrder() {
    // A condition already raised keeps its table; a newly waiting customer matters here only when
    // there is none.
    if (Idle())
        Evaluate();
}

void ServeHelperModel::HandleTableCustomerReaction(CustomerReaction) {
    ResetHelperCondition();
    Evaluate();
}
