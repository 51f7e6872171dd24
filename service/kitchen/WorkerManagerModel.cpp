/*
 * Runs the kitchen's cooks for one map. Initialize lists them and announces each one, and the
 * listener answers by adding a stove for it. A ticket then goes to an idle cook and its dish joins
 * the orders list, which AvailableWorkers subtracts from the hired cooks. Collecting the dish
 * takes it off the list again and announces a free cook.
 */
#include "service/kitchen/WorkerManagerModel.h"

#include <algorithm>

#include "floor/ticket_queue/IOrderTicketModel.h"
#include "foundation/core/Exceptions.h"
#include "service/kitchen/WorkstationModel.h"

WorkerManagerModel::WorkerManagerModel(std::unique_ptr<IWorkstationModelFactory> workstationFactory,
                                       IOrderManagerModel& orderManager,
                                       IWorkerEntityManagerModel& entityManager,
                                       IComboNotifier& comboNotifier)
    : workstationFactory(std::move(workstationFactory)),
      orderManager(orderManager),
      entityManager(entityManager),
      comboNotifier(comboNotifier) {
    comboNotifier.OnBoostStarted().Add(this, &WorkerManagerModel::HandleBoostStarted);
    comboNotifier.OnBoostEnded().Add(this, &WorkerManagerModel::HandleBoostEnded);
}

WorkerManagerModel::~WorkerManagerModel() {
    Dispose();
}

int WorkerManagerModel::UnlockedWorkers() const {
    return static_cast<int>(std::count_if(workers.begin(), workers.end(),
                                          [](const IWorkerModel* worker) { return worker->Unlocked(); }));
}

void WorkerManagerModel::AddWorkstation(Engine::Vector3 position, Engine::Quaternion rotation,
                                        Engine::Vector3 foodPosition) {
    // Both lists grow together, so one index means the same stove in each; the raw pointer stays
    // good when the vectors reallocate, because the stove itself does not move.
    workstations.push_back(workstationFactory->Create(position, rotation, foodPosition));
    workstationViews.push_back(workstations.back().get());
}

IWorkerModel& WorkerManagerModel::AssignOrderToWorker(IOrderTicketModel& ticket) {
    // The first idle cook in list order wins, so lower ids are served first.
    auto idle = std::find_if(workers.begin(), workers.end(),
                             [](const IWorkerModel* worker) { return worker->State() == WorkerState::Idle; });
    if (idle == workers.end())
        throw Quorvane::InvalidOperationException("No worker is idle to receive the order");
    IWorkerModel& worker = **idle;
    // The cook takes the ticket before the dish is listed, so an exception from AssignOrder leaves
    // the orders list unchanged.
    worker.AssignOrder(ticket);
    orders.push_back(&ticket.RegisteredOrder());
    return worker;
}

void WorkerManagerModel::CollectWorkerOrder(IOrderModel& order) {
    // Finds the cook by the dish's address; a dish no cook holds is ignored. The cook's own
    // collected event then leads to HandleOrderCollected, which updates the list.
    auto holder = std::find_if(workers.begin(), workers.end(),
                               [&](const IWorkerModel* worker) { return worker->ActiveOrder() == &order; });
    if (holder != workers.end())
        (*holder)->CollectOrder();
}

void WorkerManagerModel::Initialize(MapId mapId) {
    const std::vector<IWorkerModel*>& cooks = entityManager.GetWorkers(mapId);
    for (size_t i = 0; i < cooks.size(); ++i) {
        IWorkerModel& worker = *cooks[i];
        workers.push_back(&worker);
        // The id must be set before the cook is announced, since the listener uses it to pick the
        // stove place: the third cook gets id 2 and the place at index 2.
        worker.SetWorkerId(static_cast<int>(i));
        worker.OnOrderInteracted().Add(this, &WorkerManagerModel::HandleOrderInteracted);
        worker.OnOrderComplete().Add(this, &WorkerManagerModel::HandleOrderComplete);
        worker.OnOrderCollected().Add(this, &WorkerManagerModel::HandleOrderCollected);
        workerCreated.Invoke(worker);
    }
}

void WorkerManagerModel::NewStageSetup() {
    for (IWorkerModel* worker : workers)
        worker->ResetWorker();
    // The list is emptied before the order manager is called, so a RemoveOrder coming back from
    // there cannot change the vector being walked.
    const std::vector<IOrderModel*> held = std::move(orders);
    orders.clear();
    for (IOrderModel* order : held)
        orderManager.RemoveOrder(*order);
}

void WorkerManagerModel::RemoveOrder(IOrderModel& order) {
    order.SetInteractable(false);
    std::erase(orders, &order);
}

void WorkerManagerModel::HandleOrderCollected(IOrderModel& order) {
    // The dish leaves the list first, so listeners of the next event already see this cook counted
    // in AvailableWorkers.
    RemoveOrder(order);
    workerAvailable.Invoke();
}

void WorkerManagerModel::HandleBoostStarted() {
    const float buff = comboNotifier.GetWorkersComboBuff();
    for (IWorkerModel* worker : workers) {
        worker->SetBoosting(true);
        worker->UpdateComboSpeed(buff);
    }
}

void WorkerManagerModel::HandleBoostEnded() {
    for (IWorkerModel* worker : workers) {
        worker->SetBoosting(false);
        // A factor of 1 brings cooking back to the speed of the cook's level alone.
        worker->UpdateComboSpeed(1);
    }
}

void WorkerManagerModel::StopListening(IWorkerModel& worker) {
    worker.OnOrderInteracted().Remove(this, &WorkerManagerModel::HandleOrderInteracted);
    worker.OnOrderComplete().Remove(this, &WorkerManagerModel::HandleOrderComplete);
    worker.OnOrderCollected().Remove(this, &WorkerManagerModel::HandleOrderCollected);
}

void WorkerManagerModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    comboNotifier.OnBoostStarted().Remove(this, &WorkerManagerModel::HandleBoostStarted);
    comboNotifier.OnBoostEnded().Remove(this, &WorkerManagerModel::HandleBoostEnded);
    for (IWorkerModel* worker : workers) {
        StopListening(*worker);
        // The cooks outlive the map's kitchen; none may keep a stove destroyed here.
        worker->ReleaseWorkstation();
    }
    // Stoves go only after every cook has released its own, because releasing may still call
    // StopCooking on the stove.
    workers.clear();
    workstationViews.clear();
    workstations.clear();
}

std::unique_ptr<IWorkerManagerModel> WorkerManagerModelFactory::Create(
    IOrderManagerModel& orderManager, IWorkerEntityManagerModel& entityManager,
    IComboNotifier& comboNotifier) {
    return std::make_unique<WorkerManagerModel>(std::make_unique<WorkstationModelFactory>(), orderManager,
                                                entityManager, comboNotifier);
}
