/*
 * Decides when the player needs help choosing a dish, and which dish to point at. Events from the
 * waiter, the customers and the workers lead to Evaluate, which highlights a waiting table and
 * reports the condition when a ready dish has a table to go to. FindTargetPosition searches afresh
 * and remembers the dish it picked. A state change of the highlighted table either moves the
 * highlight or starts the evaluation over.
 */
#include "service/helpers/FoodSelectHelperModel.h"

#include <algorithm>

FoodSelectHelperModel::FoodSelectHelperModel(ICustomerCentralModel& customerCentral,
                                             ICustomerManagerModel& customerManager,
                                             IWorkerManagerModel& workerManager,
                                             IApplianceCounterModel& applianceCounter, IWaiterModel& waiter)
    : PlayerHelperModel(HelperType::FoodSelect),
      customerManager(customerManager),
      workerManager(workerManager),
      applianceCounter(applianceCounter),
      waiter(waiter),
      floor(customerCentral, waiter, workerManager) {}

FoodSelectHelperModel::~FoodSelectHelperModel() {
    // In the base class's destructor virtual calls no longer reach this class's overrides, so
    // Dispose is called here.
    Dispose();
}

void FoodSelectHelperModel::Subscribe() {
    waiter.OnFoodCollected().Add(this, &FoodSelectHelperModel::HandleFoodCollected);
    waiter.OnFoodDelivered().Add(this, &FoodSelectHelperModel::HandleFoodChanged);
    waiter.OnDumpFood().Add(this, &FoodSelectHelperModel::HandleFloorChanged);
    customerManager.OnCustomerWaitingOrder().Add(this, &FoodSelectHelperModel::HandleFloorChanged);
    workerManager.OnOrderComplete().Add(this, &FoodSelectHelperModel::HandleFloorChanged);
}

void FoodSelectHelperModel::Unsubscribe() {
    // Mirrors Subscribe pair by pair: a handler added there has to be removed here with the same
    // event and function.
    waiter.OnFoodCollected().Remove(this, &FoodSelectHelperModel::HandleFoodCollected);
    waiter.OnFoodDelivered().Remove(this, &FoodSelectHelperModel::HandleFoodChanged);
    waiter.OnDumpFood().Remove(this, &FoodSelectHelperModel::HandleFloorChanged);
    customerManager.OnCustomerWaitingOrder().Remove(this, &FoodSelectHelperModel::HandleFloorChanged);
    workerManager.OnOrderComplete().Remove(this, &FoodSelectHelperModel::HandleFloorChanged);
}

void FoodSelectHelperModel::ClearHighlight() {
    Highlight(nullptr);
    highlightedOrder = nullptr;
}

void FoodSelectHelperModel::Highlight(ITableModel* table) {
    WatchTable(table, &ITableModel::OnStateChange, &FoodSelectHelperModel::HandleTableStateChange);
}

std::vector<IOrderModel*> FoodSelectHelperModel::Candidates() const {
    // The order here is the preference: FindCandidate takes the first dish that has a table, so
    // the counter's dishes come second.
    std::vector<IOrderModel*> candidates = floor.ReadyDishes();
    for (IOrderModel* item : applianceCounter.GetReadyOrdersCatalog())
        candidates.push_back(item);
    return candidates;
}

FoodSelectHelperModel::Candidate FoodSelectHelperModel::FindCandidate() const {
    for (IOrderModel* order : Candidates()) {
        if (ITableModel* table = floor.FirstTableFor(*order))
            return {order, table};
    }
    return {};
}

void FoodSelectHelperModel::Evaluate() {
    const std::vector<ITableModel*> waiting = floor.WaitingTables();
    if (waiting.empty() || !waiter.CanCarryFood())
        return;
    // The first waiting table is highlighted even if no condition is reported below; a match then
    // moves the highlight to the dish's own table.
    Highlight(waiting.front());
    // When the tray can already be served, no further dish is suggested.
    if (floor.CanServeTray())
        return;
    const Candidate candidate = FindCandidate();
    if (candidate.order == nullptr)
        return;
    Highlight(candidate.table);
    ReportCondition();
}

std::optional<Engine::Vector3> FoodSelectHelperModel::FindTargetPosition() {
    const Candidate candidate = FindCandidate();
    if (candidate.order == nullptr)
        return std::nullopt;
    Highlight(candidate.table);
    // Kept so that HandleTableStateChange can look for another table for the same dish.
    highlightedOrder = candidate.order;
    return candidate.order->Position();
}

void FoodSelectHelperModel::HandleFoodCollected(IOrderModel&) {
    // Collecting food starts over whatever the helper's state, unlike the other waiter, customer
    // and worker events, which do nothing unless it is idle.
    ResetHelperCondition();
    Evaluate();
}

void FoodSelectHelperModel::HandleFoodChanged(IOrderModel&) {
    HandleFloorChanged();
}

void FoodSelectHelperModel::HandleFloorChanged() {
    if (Idle())
        Evaluate();
}

void FoodSelectHelperModel::HandleTableStateChange(TableState) {
    Highlight(nullptr);
    // Read only while it still waits at a stove or on the counter: a cleared stage destroys it.
    if (highlightedOrder != nullptr && std::ranges::count(Candidates(), highlightedOrder) > 0) {
        if (ITableModel* table = floor.FirstTableFor(*highlightedOrder)) {
            // The same dish suits another table, so the highlight moves and the condition is not
            // reset.
            Highlight(table);
            return;
        }
    }
    ResetHelperCondition();
    Evaluate();
}
