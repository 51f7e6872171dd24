/*
 * Decides when the food on the tray has no better use than the bin. Evaluate holds the whole test,
 * and the waiter, customer and worker events lead to it or end the condition. A collected dish
 * drops the condition and tests afresh, a delivery only tests, and a dump or a finished order can
 * only drop it.
 */
#include "service/helpers/TrashHelperModel.h"

TrashHelperModel::TrashHelperModel(ICustomerCentralModel& customerCentral,
                                   ICustomerManagerModel& customerManager, IWorkerManagerModel& workerManager,
                                   IWaiterModel& waiter, ITrashModel& trash)
    : PlayerHelperModel(HelperType::Trash),
      customerManager(customerManager),
      workerManager(workerManager),
      waiter(waiter),
      trash(trash),
      floor(customerCentral, waiter, workerManager) {}

TrashHelperModel::~TrashHelperModel() {
    Dispose();
}

void TrashHelperModel::Subscribe() {
    waiter.OnFoodCollected().Add(this, &TrashHelperModel::HandleFoodCollected);
    waiter.OnFoodDelivered().Add(this, &TrashHelperModel::HandleFoodDelivered);
    waiter.OnDumpFood().Add(this, &TrashHelperModel::HandleDumpFood);
    customerManager.OnCustomerWaitingOrder().Add(this, &TrashHelperModel::HandleCustomerWaitingOrder);
    workerManager.OnOrderComplete().Add(this, &TrashHelperModel::HandleOrderComplete);
}

void TrashHelperModel::Unsubscribe() {
    waiter.OnFoodCollected().Remove(this, &TrashHelperModel::HandleFoodCollected);
    waiter.OnFoodDelivered().Remove(this, &TrashHelperModel::HandleFoodDelivered);
    waiter.OnDumpFood().Remove(this, &TrashHelperModel::HandleDumpFood);
    customerManager.OnCustomerWaitingOrder().Remove(this, &TrashHelperModel::HandleCustomerWaitingOrder);
    workerManager.OnOrderComplete().Remove(this, &TrashHelperModel::HandleOrderComplete);
}

void TrashHelperModel::Evaluate() {
    // At least one table must be waiting: with none, the food may still suit the next customer, so
    // no hint is raised.
    if (!waiter.IsCarringAnyFood() || floor.WaitingTables().empty() || floor.CanServeTray())
        return;
    // A waiter who can carry more and has a ready dish to fetch still has a useful move. With a
    // full tray the same ready dish does not count, and the hint is reported.
    if (waiter.CanCarryFood() && !floor.ReadyDishes().empty())
        return;
    ReportCondition();
}

void TrashHelperModel::HandleFoodCollected(IOrderModel&) {
    ResetHelperCondition();
    Evaluate();
}

void TrashHelperModel::HandleFoodDelivered(IOrderModel&) {
    // Serving one of two dishes may leave one that no table takes, which raises the condition
    // here.
    Evaluate();
}

void TrashHelperModel::HandleDumpFood() {
    ResetHelperCondition();
}

void TrashHelperModel::HandleCustomerWaitingOrder() {
    if (Idle())
        Evaluate();
    else if (floor.CanServeTray())
        ResetHelperCondition();
}

void TrashHelperModel::HandleOrderComplete() {
    // The finished dish can now be fetched, unless the waiter can carry no more.
    if (!Idle() && waiter.CanCarryFood())
        ResetHelperCondition();
}
