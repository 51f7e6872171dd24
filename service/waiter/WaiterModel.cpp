/*
 * Carries out one waiter action from target to result. ExecuteAction picks the target, an
 * InteractWith method writes a state and starts a walk, and HandleArrival uses that state to
 * choose the work at the end. Actions that need no walk end at once. Either way EndAction raises
 * the event that lets the queue hand over the next action, possibly inside the same call. The
 * remembered table and order carry the target across the walk. A dish still cooking can be awaited
 * even after its action has ended.
 */
#include "service/waiter/WaiterModel.h"

#include <span>

#include "engine/math/Vector.h"
#include "floor/navigation/AgentPath.h"
#include "floor/navigation/NavMeshWalk.h"
#include "ui/shell/ToastModel.h"

namespace {

// Eating counts too, so a table that already has one dish can still be brought another. Whether a
// particular dish fits is left to CanReceiveOrder.
bool AwaitsDishes(TableState state) {
    return state == TableState::WaitingOrder || state == TableState::OrderIncoming ||
           state == TableState::Eating;
}

}  // namespace

WaiterModel::WaiterModel(IToastModel& toast, IAgentMover& mover, INavMesh& navMesh, INavMeshPath& path,
                         IWorkshopModel& workshop, IOrderManagerModel& orderManager,
                         ICustomerCentralModel& customerCentral, IApplianceCounterModel& applianceCounter,
                         IComboListener& comboListener, IComboNotifier& comboNotifier,
                         ISoundEffectsModel& sfx)
    : toast(toast),
      mover(mover),
      workshop(workshop),
      orderManager(orderManager),
      customerCentral(customerCentral),
      applianceCounter(applianceCounter),
      navMesh(navMesh),
      path(path),
      pathBuffer(std::make_shared<std::vector<Engine::Vector3>>(PathBufferSize)),
      comboListener(comboListener),
      comboNotifier(comboNotifier),
      sfx(sfx) {
    customerCentral.OnTableOrderCollected().Add(this, &WaiterModel::HandleTableOrderCollected);
    comboNotifier.OnBoostEnded().Add(this, &WaiterModel::HandleBoostEnded);
    comboNotifier.OnBoostStarted().Add(this, &WaiterModel::HandleBoostStarted);
    orderManager.OnOrderRemoved().Add(this, &WaiterModel::HandleOrderRemoved);
    // Sets the tray's slot count and publishes the empty selection to the customer side.
    ClearTray();
}

WaiterModel::~WaiterModel() {
    Dispose();
}

void WaiterModel::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    ClearDelayedActions();
    customerCentral.OnTableOrderCollected().Remove(this, &WaiterModel::HandleTableOrderCollected);
    comboNotifier.OnBoostEnded().Remove(this, &WaiterModel::HandleBoostEnded);
    comboNotifier.OnBoostStarted().Remove(this, &WaiterModel::HandleBoostStarted);
    orderManager.OnOrderRemoved().Remove(this, &WaiterModel::HandleOrderRemoved);
    mover.Dispose();
}

// The mover takes a factor, not a speed: with a base speed of 4, asking for 6 sets the multiplier
// to 1.5. The base speed must not be zero.
void WaiterModel::SetSpeed(float value) {
    mover.SetMoveSpeedMultiplier(value / mover.MoveSpeed());
}

void WaiterModel::SetState(WaiterState value) {
    state = value;
    stateChange.Invoke(value);
}

void WaiterModel::EndAction() {
    actionExecuted.Invoke();
}

void WaiterModel::ShowToast(Engine::Vector3 position, const char* term) {
    toast.ShowLocalizedMessage(position, term);
}

void WaiterModel::ExecuteAction(const WaiterAction& action) {
    // Must come before the target changes. HandleCookingFoodEnded collects lastSelectedOrder, so a
    // wait left over from the previous action would pick up the new target when the old dish
    // finished.
    ClearDelayedActions();
    if (ITableModel* table = action.Table()) {
        InteractWith(*table);
    } else if (IOrderModel* order = action.Order()) {
        // Counter items of one product are alike: the front one of that product is taken.
        if (order->IsAppliance()) {
            // If no item of the product is ready, the tapped one stays the target.
            if (IOrderModel* next = applianceCounter.GetNextReadyOrder(order->Product().Id()))
                order = next;
        }
        InteractWith(*order);
    } else {
        InteractWithTrash(action.Position());
    }
}

// Snaps the point to the walkable floor with the same sampling MoveTo uses for the end of a path.
// A target standing off the floor is thus compared with the place where he would actually stop.
bool WaiterModel::IsInDestination(Engine::Vector3 point) {
    const Engine::Vector3 snapped = NavMeshWalk::Sample(navMesh, point);
    return Engine::Vector3::Distance(mover.Position(), snapped) < ArrivalDistance;
}

void WaiterModel::InteractWith(ITableModel& table) {
    lastSelectedTable = &table;
    const Engine::Vector3 destination = table.WaiterPosition();
    const TableState tableState = table.State();
    // Nothing to do at such a table, so the action ends without a walk or a state change and the
    // queue moves on.
    if (tableState == TableState::Empty || tableState == TableState::Payment) {
        EndAction();
        return;
    }
    if (tableState == TableState::OrderAvailable) {
        // Written before the walk begins, because HandleArrival reads the state to know what to do
        // at the end.
        SetState(WaiterState::MovingToCollectOrder);
        MoveTo(destination);
        table.PauseCooldown();
        return;
    }
    if (AwaitsDishes(tableState)) {
        bool receivable = false;
        // One acceptable dish is enough to justify the walk; DeliveryFood goes through the tray
        // again on arrival.
        for (IOrderModel* dish : foodTray) {
            if (table.CanReceiveOrder(dish)) {
                receivable = true;
                break;
            }
        }
        if (receivable) {
            SetState(WaiterState::MovingToDeliveryFood);
            MoveTo(destination);
            table.PauseCooldown();
            table.DeactivateArrow();
            return;
        }
        // The toast is shown only when he already stands at the table. From farther away he walks
        // there without an action and no message appears.
        if (IsInDestination(destination)) {
            ShowToast(ToastModel::GetToastPosition(table),
                      IsCarringAnyFood() ? "Main/feedback_wrong_order" : "Main/feedback_order_taken");
            EndAction();
            return;
        }
    }
    SetState(WaiterState::MovingWithoutAction);
    MoveTo(destination);
}

// A full tray is checked first, so even a ready dish is not fetched then. Otherwise a ready dish
// gives a walk to collect it, and an unready one either a walk or, if he is already there, a wait.
void WaiterModel::InteractWith(IOrderModel& order) {
    lastSelectedOrder = &order;
    const Engine::Vector3 destination = order.GetWaiterPosition();
    if (!CanCarryFood()) {
        if (IsInDestination(destination)) {
            ShowToast(ToastModel::GetToastPosition(order), "Main/feedback_hands_full");
            EndAction();
            return;
        }
        SetState(WaiterState::MovingWithoutAction);
        MoveTo(destination);
        return;
    }
    if (order.Ready()) {
        SetState(WaiterState::MovingToCollectFood);
        MoveTo(destination);
        return;
    }
    if (IsInDestination(destination)) {
        if (order.IsPreparing())
            ShowToast(ToastModel::GetToastPosition(order), "Main/feedback_dish_cooking");
        TryToCollectCookingFood();
        // The wait outlives the action. If another action is queued, it starts from this call and
        // ExecuteAction cancels the wait, so the dish is picked up on completion only if no
        // further action has begun.
        EndAction();
        return;
    }
    SetState(WaiterState::MovingToCollectCookingFood);
    MoveTo(destination);
}

void WaiterModel::InteractWithTrash(Engine::Vector3 position) {
    if (IsCarringAnyFood()) {
        SetState(WaiterState::MovingToDumpFood);
        MoveTo(position);
        return;
    }
    if (IsInDestination(position)) {
        ShowToast(ToastModel::GetToastPosition(position), "Main/feedback_cannot_dump_dish");
        EndAction();
        return;
    }
    SetState(WaiterState::MovingWithoutAction);
    MoveTo(position);
}

// Announces the raw destination first, then walks between points sampled on the floor. The caller
// must have set the state already.
void WaiterModel::MoveTo(Engine::Vector3 destination) {
    startToMove.Invoke(destination);
    const Engine::Vector3 from = NavMeshWalk::Sample(navMesh, mover.Position());
    const Engine::Vector3 to = NavMeshWalk::Sample(navMesh, destination);
    // One buffer serves every walk and is shared with the path given to the mover, so filling it
    // overwrites the points of the previous path.
    std::vector<Engine::Vector3>& buffer = *pathBuffer;
    const int length = NavMeshWalk::FillPath(navMesh, path, from, to,
                                             std::span<Engine::Vector3>(buffer.data(), buffer.size()));
    mover.SetPath(AgentPath(pathBuffer, length, path.Status()), [this] { HandleArrival(); });
    mover.Enable();
}

void WaiterModel::HandleArrival() {
    switch (state) {
        case WaiterState::MovingToCollectOrder:
            CollectOrder();
            break;
        case WaiterState::MovingToCollectFood:
            CollectFood();
            break;
        case WaiterState::MovingToCollectCookingFood:
            TryToCollectCookingFood();
            break;
        case WaiterState::MovingToDeliveryFood:
            DeliveryFood();
            break;
        case WaiterState::MovingToDumpFood:
            DumpFood();
            break;
        case WaiterState::Idle:
        case WaiterState::MovingWithoutAction:
            break;
    }
    // Idle must be written before EndAction, which may start the next action and set its state
    // within the call. In the reverse order Idle would overwrite that state, and the next arrival
    // would do no work.
    SetState(WaiterState::Idle);
    EndAction();
}

void WaiterModel::CollectOrder() {
    ITableModel* table = lastSelectedTable;
    // The group may have gone (angry, or taken off the floor) during the walk: nothing to take.
    if (table == nullptr || table->State() != TableState::OrderAvailable)
        return;
    const std::vector<IOrderModel*> orders = table->CollectOrder();
    customerCentral.SelectOrders(foodTray);
    for (IOrderModel* order : orders) {
        // Only dishes to be cooked go to the workshop; counter items are taken from the appliance
        // counter instead.
        if (order != nullptr && !order->IsAppliance())
            workshop.OrderIncoming(*table, *order);
    }
    orderCollected.Invoke(lastSelectedOrder);
    comboListener.OnOrderCollected(table->Position());
}

// Does not check for a free slot itself; the paths leading here test CanCarryFood beforehand. The
// item is taken from the counter or the kitchen according to its kind.
void WaiterModel::CollectFood() {
    IOrderModel* item = lastSelectedOrder;
    if (item == nullptr)
        return;
    foodTray.push_back(item);
    customerCentral.SelectOrders(foodTray);
    if (item->IsAppliance())
        applianceCounter.CollectAppliance(*item);
    else
        workshop.WorkerManager().CollectWorkerOrder(*item);
    sfx.PlayGrabPlate();
    foodCollected.Invoke(*item);
}

// Used both on arrival and when he is already beside the dish. A dish that became ready during the
// walk is taken at once; otherwise its completion event is awaited.
void WaiterModel::TryToCollectCookingFood() {
    IOrderModel* order = lastSelectedOrder;
    if (!CanCarryFood() || order == nullptr)
        return;
    if (order->Ready()) {
        CollectFood();
        return;
    }
    awaitedOrder = order;
    order->OnProcessingEnded().Add(this, &WaiterModel::HandleCookingFoodEnded);
}

void WaiterModel::HandleCookingFoodEnded() {
    if (!CanCarryFood())
        return;
    // Unsubscribes before collecting, so this dish cannot trigger a second pick-up.
    ClearDelayedActions();
    CollectFood();
}

// Does nothing when no dish is awaited, so it can be called before every action and on disposal.
void WaiterModel::ClearDelayedActions() {
    if (awaitedOrder == nullptr)
        return;
    awaitedOrder->OnProcessingEnded().Remove(this, &WaiterModel::HandleCookingFoodEnded);
    awaitedOrder = nullptr;
}

void WaiterModel::HandleOrderRemoved(IOrderModel& order) {
    // A removed dish is gone for good: no pick-up waits on it and no later action reads it.
    if (awaitedOrder == &order)
        awaitedOrder = nullptr;
    if (lastSelectedOrder == &order)
        lastSelectedOrder = nullptr;
}

void WaiterModel::DeliveryFood() {
    ITableModel* table = lastSelectedTable;
    // Only a table still awaiting dishes takes one; its group may have left during the walk.
    if (table == nullptr || !AwaitsDishes(table->State()))
        return;
    // Runs from the newest dish to the oldest so that erasing does not disturb the indexes still
    // to visit. With three dishes, erasing index 2 leaves 1 and 0 in place.
    for (auto i = static_cast<int>(foodTray.size()) - 1; i >= 0; --i) {
        IOrderModel* dish = foodTray[static_cast<size_t>(i)];
        if (!table->CanReceiveOrder(dish))
            continue;
        // Raised while the dish is still on the tray; foodDelivered follows only once the table
        // has received it.
        foodReleased.Invoke(*dish);
        dish->Serve();
        foodTray.erase(foodTray.begin() + i);
        table->ReceiveOrder(*dish);
        foodDelivered.Invoke(*dish);
        comboListener.OnFoodServed(table->Position());
        // Receiving a dish can change the table's state, so it is read again before another is
        // offered.
        if (!AwaitsDishes(table->State()))
            break;
    }
    customerCentral.SelectOrders(foodTray);
}

void WaiterModel::ClearTray() {
    // The tray is emptied before the dishes are removed, so code that runs during a removal sees
    // no carried dishes, and the loop works on a copy that cannot change under it.
    const std::vector<IOrderModel*> carried = foodTray;
    foodTray.clear();
    for (IOrderModel* dish : carried)
        orderManager.RemoveOrder(*dish);
    customerCentral.SelectOrders(foodTray);
    maxFoodTraySlots = TraySlots;
}

void WaiterModel::DumpFood() {
    ClearTray();
    dumpFood.Invoke();
}

// Raises no actionExecuted, so the queue does not advance from here; its own Clear has to drop the
// running action.
void WaiterModel::Clear() {
    ClearTray();
    ClearDelayedActions();
    Reset();
}

void WaiterModel::Reset() {
    SetState(WaiterState::Idle);
    // Both targets are forgotten so that nothing from the old stage can be collected or served
    // later.
    lastSelectedTable = nullptr;
    lastSelectedOrder = nullptr;
    mover.SetPositionAndClearPath(initialPosition);
    boostChanged.Invoke(false);
}

// Replaces the multiplier instead of scaling it, so a speed set earlier through SetSpeed does not
// add to the rush.
void WaiterModel::HandleBoostStarted() {
    mover.SetMoveSpeedMultiplier(comboNotifier.GetWaiterComboBuff());
    boostChanged.Invoke(true);
}

void WaiterModel::HandleBoostEnded() {
    // Returns to the plain base speed, not to whatever multiplier was in force before the rush.
    mover.SetMoveSpeedMultiplier(1);
    boostChanged.Invoke(false);
}
