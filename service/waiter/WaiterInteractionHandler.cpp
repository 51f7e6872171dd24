/*
 * Queues taps and feeds them to the waiter one by one. Each tap handler builds an action and
 * passes it to AddAction, which starts it if the waiter is free; the waiter's finished event then
 * pulls the next one. The isExecutingAction flag links both paths, and nested calls occur when an
 * action ends before ExecuteAction returns.
 */
#include "service/waiter/WaiterInteractionHandler.h"

WaiterInteractionHandler::WaiterInteractionHandler(ITrashModel& trash, IWaiterModel& waiter,
                                                   IWorkshopModel& workshop, IOrderManagerModel& orderManager,
                                                   ICustomerCentralModel& customerCentral,
                                                   IApplianceCounterModel& applianceCounter,
                                                   ISoundEffectsModel& sfx)
    : trash(trash),
      waiter(waiter),
      workshop(workshop),
      orderManager(orderManager),
      customerCentral(customerCentral),
      applianceCounter(applianceCounter),
      sfx(sfx) {
    customerCentral.OnTableInteracted().Add(this, &WaiterInteractionHandler::HandleTableInteracted);
    workshop.WorkerManager().OnOrderInteracted().Add(this, &WaiterInteractionHandler::HandleOrderInteracted);
    applianceCounter.OnApplianceInteracted().Add(this, &WaiterInteractionHandler::HandleOrderInteracted);
    // Taps reported as invalid are queued like the others; the waiter decides what to do from the
    // order's condition when its turn comes.
    orderManager.OnOrderInvalidInteraction().Add(this, &WaiterInteractionHandler::HandleOrderInteracted);
    trash.OnInteract().Add(this, &WaiterInteractionHandler::HandleTrashInteracted);
    waiter.OnActionExecuted().Add(this, &WaiterInteractionHandler::HandleActionExecuted);
}

WaiterInteractionHandler::~WaiterInteractionHandler() {
    Dispose();
}

void WaiterInteractionHandler::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    trash.OnInteract().Remove(this, &WaiterInteractionHandler::HandleTrashInteracted);
    waiter.OnActionExecuted().Remove(this, &WaiterInteractionHandler::HandleActionExecuted);
    workshop.WorkerManager().OnOrderInteracted().Remove(this,
                                                        &WaiterInteractionHandler::HandleOrderInteracted);
    customerCentral.OnTableInteracted().Remove(this, &WaiterInteractionHandler::HandleTableInteracted);
    applianceCounter.OnApplianceInteracted().Remove(this, &WaiterInteractionHandler::HandleOrderInteracted);
    orderManager.OnOrderInvalidInteraction().Remove(this, &WaiterInteractionHandler::HandleOrderInteracted);
}

void WaiterInteractionHandler::HandleTableInteracted(ITableModel& table) {
    WaiterAction action(table.WaiterPosition(), table.GetTagPosition());
    action.SetTable(&table);
    AddAction(action);
}

void WaiterInteractionHandler::HandleOrderInteracted(IOrderModel& order) {
    WaiterAction action(order.GetWaiterPosition(), order.GetTagPosition());
    action.SetOrder(&order);
    AddAction(action);
}

// Leaves both table and order null, which is how the waiter recognises a trash action.
void WaiterInteractionHandler::HandleTrashInteracted(Engine::Vector3 position) {
    AddAction(WaiterAction(position, trash.GetTagPosition()));
}

void WaiterInteractionHandler::AddAction(const WaiterAction& action) {
    // With the lock set, a tap during a running action is dropped, not postponed; with nothing
    // running it is accepted as usual.
    if (!enabled || (lockForOnlyOneAction && isExecutingAction))
        return;
    actions.push_back(action);
    sfx.PlaySetPenguinAction();
    // Listeners hear of the action before it starts. An action that ends at once would otherwise
    // be reported as executed before it was reported as added.
    actionAdded.Invoke(actions.back());
    if (!isExecutingAction)
        ExecuteNextAction();
}

void WaiterInteractionHandler::ExecuteNextAction() {
    if (actions.empty())
        return;
    // Copied because pop_front destroys the queued element, and the waiter still needs the action
    // afterwards.
    const WaiterAction action = actions.front();
    actions.pop_front();
    // Set before the call, since the waiter may finish inside it and lower the flag through
    // HandleActionExecuted. Setting it afterwards would leave the queue stuck as busy.
    isExecutingAction = true;
    waiter.ExecuteAction(action);
}

void WaiterInteractionHandler::HandleActionExecuted() {
    isExecutingAction = false;
    actionExecuted.Invoke();
    ExecuteNextAction();
}

void WaiterInteractionHandler::Clear() {
    // Lowered here because the dropped action may never report its end; a raised flag would keep
    // later taps from starting.
    isExecutingAction = false;
    actions.clear();
    actionsReset.Invoke();
    enabled = false;
}
