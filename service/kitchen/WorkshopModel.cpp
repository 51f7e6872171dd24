/*
 * Takes each dish from incoming to pending to a cook. OrderIncoming records the dish and asks the
 * queue for a ticket; the queue's enqueued event leads to ReceiveOrder, which makes it pending.
 * Assignment is tried then and again when a cook becomes available, so whichever comes last sets
 * it off.
 */
#include "service/kitchen/WorkshopModel.h"

#include "floor/orders/IOrderModel.h"
#include "foundation/core/Exceptions.h"

WorkshopModel::WorkshopModel(WorkshopData* data, const IWorkshopSettings& settings,
                             IOrderQueueModel& orderQueue, IWorkerManagerModel& workerManager)
    : data(data), settings(settings), orderQueue(orderQueue), workerManager(workerManager) {
    orderQueue.OnOrderEnqueued().Add(this, &WorkshopModel::ReceiveOrder);
    workerManager.OnWorkerAvailable().Add(this, &WorkshopModel::AssignOrdersToWorkers);
}

WorkshopModel::~WorkshopModel() {
    Dispose();
}

void WorkshopModel::OrderIncoming(ITableModel& origin, IOrderModel& order) {
    // Recorded before the queue is called, so ReceiveOrder finds the dish even if the event is
    // raised inside that call.
    if (!incomingOrders.insert(&order).second)
        throw Quorvane::InvalidOperationException("Duplicate order added");
    try {
        orderQueue.AddOrderTicket(origin, order);
    } catch (...) {
        // Without this, trying the same order again after a failure would count as a duplicate.
        incomingOrders.erase(&order);
        throw;
    }
}

void WorkshopModel::ReceiveOrder(IOrderModel& order) {
    if (incomingOrders.erase(&order) == 0)
        throw Quorvane::InvalidOperationException("Order was never added before being set to ready.");
    pendingOrders.push_back(&order);
    AssignOrdersToWorkers();
}

void WorkshopModel::AssignOrdersToWorkers() {
    // Each call hands over at most one dish: with three pending and one free cook, two stay for
    // later events.
    if (pendingOrders.empty() || workerManager.AvailableWorkers() < 1)
        return;
    // The removed pointer is not used; the queue itself chooses which ticket comes next.
    pendingOrders.pop_front();
    IOrderTicketModel& ticket = orderQueue.CollectNextOrderTicket();
    IWorkerModel& worker = workerManager.AssignOrderToWorker(ticket);
    // Flies the ticket only after assignment, because the target is the chosen cook's stove.
    ticket.MoveToWorkstation(ticket.Position(), worker.WorkstationFoodPosition(), ticket.Rotation(),
                             MOVE_TO_WORKSTATION_DURATION);
}

void WorkshopModel::NewStageSetup() {
    incomingOrders.clear();
    pendingOrders.clear();
    workerManager.NewStageSetup();
    orderQueue.NewStageSetup();
}

void WorkshopModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Unsubscribes first, so nothing raised during the disposals below reaches this model.
    orderQueue.OnOrderEnqueued().Remove(this, &WorkshopModel::ReceiveOrder);
    workerManager.OnWorkerAvailable().Remove(this, &WorkshopModel::AssignOrdersToWorkers);
    pendingOrders.clear();
    orderQueue.Dispose();
    workerManager.Dispose();
}

std::unique_ptr<IWorkshopModel> WorkshopModelFactory::Create(WorkshopData* data,
                                                             const WorkshopSettings& settings,
                                                             IOrderQueueModel& orderQueue,
                                                             IWorkerManagerModel& workerManager) {
    return std::make_unique<WorkshopModel>(data, settings, orderQueue, workerManager);
}
