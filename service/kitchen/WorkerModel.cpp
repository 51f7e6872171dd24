/*
 * Takes a cook through Idle, Working and OrderReady and back to Idle. AssignOrder reserves the
 * cook, the ticket's arrival starts the cooking routine, and the routine feeds time to the dish
 * until the dish reports completion. CollectOrder or a reset then frees the cook. ClearOrder is
 * the shared way out of a dish, whatever state it is in, and the stove is optional throughout.
 */
#include "service/kitchen/WorkerModel.h"

#include "floor/orders/IOrderModel.h"
#include "floor/ticket_queue/IOrderTicketModel.h"
#include "foundation/core/Exceptions.h"
#include "foundation/routines/Yielder.h"

WorkerModel::WorkerModel(const IWorkerSettings& settings, ICoroutineRunner& runner,
                         Quorvane::ITimeProvider& timeProvider,
                         std::unique_ptr<IEntityUpgradeHandler> upgradeHandler)
    : settings(settings),
      workRoutine(&runner),
      timeProvider(timeProvider),
      upgradeHandler(std::move(upgradeHandler)) {
    this->upgradeHandler->OnUpgrade().Add(this, &WorkerModel::HandleUpgrade);
}

WorkerModel::~WorkerModel() {
    Dispose();
}

float WorkerModel::WorkSpeedMultiplier() const {
    return settings.LevelSettings().at(static_cast<size_t>(Level())).WorkSpeedMultiplier();
}

// At the last level there is no next entry: with four entries and level 3, next is 4 and the
// current multiplier is returned.
float WorkerModel::UpgradeBonus() const {
    const auto next = static_cast<size_t>(Level() + 1);
    if (next >= settings.LevelSettings().size())
        return WorkSpeedMultiplier();
    return settings.LevelSettings()[next].WorkSpeedMultiplier();
}

void WorkerModel::SetVisibility(bool value) {
    visibility = value;
    visibilityChange.Invoke(value);
}

bool WorkerModel::Upgrade(UpgradableEntityRewardType type) {
    const bool upgraded = upgradeHandler->Upgrade(type);
    // Only the step from level 0 to 1 counts as hiring; later upgrades just refresh the stove and
    // the activated event.
    if (upgraded && Level() == 1)
        unlocked.Invoke(*this);
    UpdateWorkstation();
    return upgraded;
}

Engine::Vector3 WorkerModel::WorkstationFoodPosition() const {
    return workstation != nullptr ? workstation->FoodPosition() : Engine::Vector3{};
}

void WorkerModel::Initialize() {
    upgradeHandler->Initialize();
    ChangeState(WorkerState::Idle);
}

void WorkerModel::AssignOrder(IOrderTicketModel& ticket) {
    if (state != WorkerState::Idle)
        throw Quorvane::InvalidOperationException("Worker can not receive order when not Idle");
    activeOrder = &ticket.RegisteredOrder();
    activeOrder->OnCompleted().Add(this, &WorkerModel::HandleOrderCompleted);
    pendingTicket = &ticket;
    // The ticket's listener is not removed, so it checks for itself: the expired pointer means the
    // cook was disposed, and a different pendingTicket means this ticket was dropped by
    // ClearOrder.
    std::weak_ptr<int> alive = life;
    ticket.OnOrderTicketAssigned().Add([this, alive](IOrderTicketModel& arrived) {
        if (alive.expired() || pendingTicket != &arrived)
            return;
        pendingTicket = nullptr;
        StartWork();
    });
    // The cook counts as Working while the ticket is still on its way, so it cannot be handed a
    // second one.
    ChangeState(WorkerState::Working);
}

void WorkerModel::StartWork() {
    if (activeOrder == nullptr)
        return;
    if (workstation != nullptr) {
        activeOrder->SetPosition(workstation->FoodPosition());
        activeOrder->SetRotation(workstation->Rotation());
    }
    // The dish cannot be tapped while it cooks; HandleOrderCompleted turns that back on.
    activeOrder->SetInteractable(false);
    if (workstation != nullptr)
        workstation->StartCooking();
    workRoutine.Start(Work());
    startWork.Invoke();
}

Engine::Routine WorkerModel::Work() {
    float lastTime = timeProvider.Time();
    activeOrder->StartProcessing();
    while (state == WorkerState::Working && activeOrder != nullptr) {
        const float now = timeProvider.Time();
        // A level factor of 0.8 and a rush factor of 1.5 turn a 0.1 second frame into 1.2 * 1.5 *
        // 0.1 = 0.18 seconds of cooking.
        const float workTime = (2.0f - WorkSpeedMultiplier()) * activeComboMultiplier * (now - lastTime);
        lastTime = now;
        activeOrder->Process(workTime);
        co_yield Yielder::Instant;
    }
}

void WorkerModel::HandleOrderCompleted() {
    // The local copy keeps the dish reachable if a listener of the state change clears
    // activeOrder.
    IOrderModel* order = activeOrder;
    if (order == nullptr)
        return;
    ChangeState(WorkerState::OrderReady);
    order->OnInteracted().Add(this, &WorkerModel::HandleOrderInteracted);
    order->SetInteractable(true);
    // A waiter waiting at this stove takes the dish right here, and the cook may be given its next ticket.
    order->EndProcessing();
    if (workstation != nullptr) {
        workstation->StopCooking();
        workstation->CompleteCooking();
    }
    orderComplete.Invoke(*this);
}

void WorkerModel::HandleOrderInteracted(IOrderModel& order) {
    orderInteracted.Invoke(order);
}

IOrderModel* WorkerModel::CollectOrder() {
    IOrderModel* order = activeOrder;
    ClearOrder();
    // The cook is idle before the collected event goes out, so a listener may give it the next
    // ticket at once.
    ChangeState(WorkerState::Idle);
    if (order == nullptr)
        return nullptr;
    order->Collect();
    orderCollected.Invoke(*order);
    return order;
}

void WorkerModel::ClearOrder() {
    if (activeOrder != nullptr) {
        if (workstation != nullptr)
            workstation->StopCooking();
        // Without this, the old dish could still move the cook's state while it holds another.
        activeOrder->OnCompleted().Remove(this, &WorkerModel::HandleOrderCompleted);
        activeOrder->OnInteracted().Remove(this, &WorkerModel::HandleOrderInteracted);
        activeOrder = nullptr;
    }
    pendingTicket = nullptr;
    workRoutine.Stop();
}

void WorkerModel::SetWorkstation(IWorkstationModel& value) {
    workstation = &value;
    UpdateWorkstation();
}

void WorkerModel::ReleaseWorkstation() {
    // Must come before the stove pointer is dropped, since it stops the stove's cooking. The state
    // is then set directly, so no state event is raised here.
    ClearOrder();
    state = WorkerState::Idle;
    workstation = nullptr;
}

void WorkerModel::ResetWorker() {
    ClearOrder();
    ChangeState(WorkerState::Idle);
    UpdateWorkstation();
}

void WorkerModel::SetBoosting(bool boosting) {
    if (workstation != nullptr)
        workstation->SetBoost(boosting);
}

void WorkerModel::UpdateWorkstation() {
    if (workstation != nullptr)
        workstation->UpdateLevel(Level());
    // Raised even without a stove; false means the cook is still at level 0.
    activated.Invoke(Level() > 0);
}

void WorkerModel::ChangeState(WorkerState value) {
    state = value;
    stateChange.Invoke(value);
}

void WorkerModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    upgradeHandler->OnUpgrade().Remove(this, &WorkerModel::HandleUpgrade);
    id = 0;
    ClearOrder();
    workstation = nullptr;
    workRoutine.Dispose();
    // Expires the weak pointers held by ticket listeners, so a ticket arriving later does not
    // touch this cook.
    life.reset();
}
