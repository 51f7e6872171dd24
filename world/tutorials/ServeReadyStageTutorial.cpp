/*
 * Scripts two customers: the first is served a ready item from the counter, the second that item
 * together with a dish the worker makes. Each handler removes itself, shows the next line and
 * subscribes to the event of the following step, with the client pointer naming the customer being
 * followed. Meanwhile the counter item, the dish and the tables are locked and released in turn,
 * so the player can take things only in the scripted order. Both locks on food must also reach
 * items that do not exist yet, which is why they work through listeners as well as direct calls.
 * RemoveListeners detaches the script from the floor.
 */
#include "world/tutorials/ServeReadyStageTutorial.h"

#include "common/analytics/IAnalyticsManager.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "floor/orders/IOrderProductModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/ITableUIView.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/map/IMapModel.h"
#include "service/waiter/IWaiterModel.h"

ServeReadyStageTutorial::ServeReadyStageTutorial() {
    SetId(TutorialStepId::ServeReady);
}

void ServeReadyStageTutorial::SendStartTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_Start();
}

// Looks the item up afresh on each call, because the front one changes when an item is handed out.
// It considers the first appliance alone and gives null without a map, an appliance or a ready
// item.
IOrderModel* ServeReadyStageTutorial::GetReadyOrder() const {
    IMapModel* map = MapModel();
    if (map == nullptr || map->OrderProductManagerModel().Appliances().empty())
        return nullptr;
    const auto ready =
        map->ApplianceCounter().GetReadyOrders(map->OrderProductManagerModel().Appliances().front()->Id());
    return ready.empty() ? nullptr : ready.front();
}

void ServeReadyStageTutorial::StartTutorial() {
    // Comes first because it unsubscribes through the customer pointers of the earlier run, which
    // are cleared next. It also clears the running flag, which is set again below.
    RemoveListeners();
    firstClient = client = nullptr;
    foodOrderInteractable = true;
    BaseStageTutorialSequence::StartTutorial();
    running = true;
    ShowCompanion();
    client = firstClient = SpawnClient(1, 0, 1, true, MatchColor::Neutral);
    // The item must not be taken before the customer has ordered; OnTouchAnywhere releases it.
    DisableReadyOrderInteractable();
    if (!client)
        return;
    EnableInfiniteWaitingTime(*client);
    // Any free table will do for this customer, unlike the hand, which points at the first one.
    SetAllTablesInteractable(true);
    SetTrashInteractable(false);
    HideCompanionWhenClientMoves();
    client->OnStartOrderAvailableState().Add(this, &ServeReadyStageTutorial::HandleFirstOrderAvailable);
    client->OnStartQueueState().Add(this, &ServeReadyStageTutorial::HandleQueueState);
}

void ServeReadyStageTutorial::DisableReadyOrderInteractable() {
    if (IOrderModel* item = GetReadyOrder())
        item->SetInteractable(false);
    // The item that takes the handed-out one's place must wait for the script too.
    if (IApplianceCounterModel* counter = ApplianceCounter()) {
        counter->OnApplianceRemoved().Add(this, &ServeReadyStageTutorial::HandleApplianceRemoved);
        // Each call adds one subscription, and calls can overlap. The lock at the start and the
        // one in HandleReadyOrderInteracted make 2 if no item left the counter in between, and
        // RemoveListeners then has two to undo.
        ++pendingApplianceListeners;
    }
}

// One subscription is used up per removal. The lookup now finds the item that moved up, and that
// one is locked.
void ServeReadyStageTutorial::HandleApplianceRemoved(IOrderModel&) {
    ApplianceCounter()->OnApplianceRemoved().Remove(this, &ServeReadyStageTutorial::HandleApplianceRemoved);
    --pendingApplianceListeners;
    if (IOrderModel* item = GetReadyOrder())
        item->SetInteractable(false);
}

// Unlocks just the item now in front. A pending HandleApplianceRemoved stays attached, so the item
// after it is locked again when this one goes.
void ServeReadyStageTutorial::EnableReadyOrderInteractable() {
    if (IOrderModel* item = GetReadyOrder())
        item->SetInteractable(true);
}

void ServeReadyStageTutorial::PlaceTutorialHandOverReadyOrder() {
    if (IOrderModel* item = GetReadyOrder())
        PlaceTutorialHandOverOrder(*item);
}

void ServeReadyStageTutorial::HideCompanionWhenClientMoves() {
    client->OnMoving().Add(this, &ServeReadyStageTutorial::HandleClientMoving);
}

// The event also reports the end of a movement. That is skipped without unsubscribing, so the
// first start of a movement hides the narrator.
void ServeReadyStageTutorial::HandleClientMoving(bool moving) {
    if (!moving)
        return;
    client->OnMoving().Remove(this, &ServeReadyStageTutorial::HandleClientMoving);
    HideCompanion();
}

void ServeReadyStageTutorial::DisableFoodOrderWhenStartWork() {
    if (IWorkerModel* worker = Worker())
        worker->OnStartWork().Add(this, &ServeReadyStageTutorial::HandleStartWork);
}

void ServeReadyStageTutorial::HandleStartWork() {
    IWorkerModel* worker = Worker();
    worker->OnStartWork().Remove(this, &ServeReadyStageTutorial::HandleStartWork);
    // A dish the script has already let go of stays tappable, or the waiter could never fetch it.
    if (IOrderModel* dish = worker->ActiveOrder(); dish != nullptr && !foodOrderInteractable)
        dish->SetInteractable(false);
}

// Clears the flag that HandleStartWork and HandleOrderComplete read; this covers a dish that is
// not begun yet as well as one in progress.
void ServeReadyStageTutorial::DisableFoodOrderWhenReady() {
    foodOrderInteractable = false;
    if (IWorkerModel* worker = Worker())
        worker->OnOrderComplete().Add(this, &ServeReadyStageTutorial::HandleOrderComplete);
}

void ServeReadyStageTutorial::HandleOrderComplete(IWorkerModel& worker) {
    worker.OnOrderComplete().Remove(this, &ServeReadyStageTutorial::HandleOrderComplete);
    // Applies the flag's current value instead of a fixed false: a dish finished after
    // EnableFoodOrder comes out tappable.
    if (IOrderModel* dish = worker.ActiveOrder())
        dish->SetInteractable(foodOrderInteractable);
}

void ServeReadyStageTutorial::EnableFoodOrder() {
    // Set first, so a dish started later stays tappable even when the worker has no active order
    // now.
    foodOrderInteractable = true;
    if (IWorkerModel* worker = Worker(); worker != nullptr && worker->ActiveOrder() != nullptr)
        worker->ActiveOrder()->SetInteractable(true);
}

// Makes the table look as if it were still waiting, since the player should not serve yet.
// EnableTableUICompatibleOrder turns this back when the tables reopen.
void ServeReadyStageTutorial::DisableTableUICompatibleOrder() {
    if (ITableUIView* table = client ? GetTableUIView(*client) : nullptr) {
        table->StopCompatibleOrderAnimation();
        table->SetWaitingOrderBackground();
    }
}

void ServeReadyStageTutorial::EnableTableUICompatibleOrder() {
    if (ITableUIView* table = client ? GetTableUIView(*client) : nullptr) {
        table->PlayCompatibleOrderAnimation();
        table->SetSelectedOrderBackground();
    }
}

void ServeReadyStageTutorial::HandleQueueState() {
    // Stays attached until the order is available: any free table seats the customer.
    if (ITableModel* table = FirstTable())
        PlaceTutorialHandOverTable(*table);
    client->OnStartDecidingState().Add(this, &ServeReadyStageTutorial::HandleDecidingState);
}

// Shared by both customers. The queue handlers attach it to whichever one is current, and it hides
// the hand once that customer is seated.
void ServeReadyStageTutorial::HandleDecidingState() {
    client->OnStartDecidingState().Remove(this, &ServeReadyStageTutorial::HandleDecidingState);
    HideTutorialHand();
}

void ServeReadyStageTutorial::HandleFirstOrderAvailable() {
    client->OnStartOrderAvailableState().Remove(this, &ServeReadyStageTutorial::HandleFirstOrderAvailable);
    // The customer has ordered, so the hand no longer needs to be sent to a table.
    client->OnStartQueueState().Remove(this, &ServeReadyStageTutorial::HandleQueueState);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_PlaceFirstClient();
    ShowCompanion([this] { OnTouchAnywhere(); });
}

void ServeReadyStageTutorial::OnTouchAnywhere() {
    // The narrator's tap can arrive after the script has ended, when the counter must be left
    // alone.
    if (!running)
        return;
    ShowCompanion();
    EnableReadyOrderInteractable();
    PlaceTutorialHandOverReadyOrder();
    // Listens on the item itself, so the handler gets that same item back and can unsubscribe
    // without another lookup.
    if (IOrderModel* item = GetReadyOrder())
        item->OnInteracted().Add(this, &ServeReadyStageTutorial::HandleReadyOrderInteracted);
}

void ServeReadyStageTutorial::HandleReadyOrderInteracted(IOrderModel& item) {
    item.OnInteracted().Remove(this, &ServeReadyStageTutorial::HandleReadyOrderInteracted);
    // This listener outlives an early end (the item may be gone by then): only a running script acts.
    if (!running)
        return;
    // Locks the counter again, so a second item cannot be taken while the first is being served.
    DisableReadyOrderInteractable();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_GrabFirstItem();
    ShowCompanion();
    PlaceTutorialHandOverClientGroup(*client);
    client->OnStartOrderIncomingState().Add(this, &ServeReadyStageTutorial::HandleFirstOrderIncoming);
}

void ServeReadyStageTutorial::HandleFirstOrderIncoming() {
    // Must be done before the client pointer moves to the second customer below; the first stays
    // reachable through firstClient for the final cleanup.
    client->OnStartOrderIncomingState().Remove(this, &ServeReadyStageTutorial::HandleFirstOrderIncoming);
    EnableReadyOrderInteractable();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_ServeFirstItem();
    HideTutorialHand();
    ShowCompanion();
    client = SpawnClient(1, 1, 1, true, MatchColor::Neutral);
    DisableReadyOrderInteractable();
    if (!client)
        return;
    EnableInfiniteWaitingTime(*client);
    HideCompanionWhenClientMoves();
    client->OnStartQueueState().Add(this, &ServeReadyStageTutorial::HandleSecondQueueState);
    client->OnStartOrderAvailableState().Add(this, &ServeReadyStageTutorial::HandleSecondOrderAvailable);
}

void ServeReadyStageTutorial::HandleSecondQueueState() {
    if (ITableModel* table = FirstTable())
        PlaceTutorialHandOverTable(*table);
    client->OnStartDecidingState().Add(this, &ServeReadyStageTutorial::HandleDecidingState);
}

void ServeReadyStageTutorial::HandleSecondOrderAvailable() {
    client->OnStartOrderAvailableState().Remove(this, &ServeReadyStageTutorial::HandleSecondOrderAvailable);
    client->OnStartQueueState().Remove(this, &ServeReadyStageTutorial::HandleSecondQueueState);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_PlaceSecondClient();
    ShowCompanion();
    // The line above asks for no tap. The script goes on when the waiter has taken the order.
    client->OnStartWaitingOrderState().Add(this, &ServeReadyStageTutorial::HandleSecondOrderTaken);
}

void ServeReadyStageTutorial::HandleSecondOrderTaken() {
    client->OnStartWaitingOrderState().Remove(this, &ServeReadyStageTutorial::HandleSecondOrderTaken);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_GetOrder();
    ShowCompanion();
    // The two hooks complement each other. If the worker starts the dish after this point, the
    // first locks it at once; if work is already under way, the second locks it on completion.
    DisableFoodOrderWhenStartWork();
    DisableFoodOrderWhenReady();
    EnableReadyOrderInteractable();
    PlaceTutorialHandOverReadyOrder();
    // The same waiter event serves two steps. The dish is locked for now, so the first pick-up is
    // the counter item; the next handler is attached for the dish.
    if (IWaiterModel* waiter = Waiter())
        waiter->OnFoodCollected().Add(this, &ServeReadyStageTutorial::HandleCounterItemCollected);
}

void ServeReadyStageTutorial::HandleCounterItemCollected(IOrderModel&) {
    Waiter()->OnFoodCollected().Remove(this, &ServeReadyStageTutorial::HandleCounterItemCollected);
    DisableReadyOrderInteractable();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_GrabSecondItem();
    ShowCompanion();
    DisableTableUICompatibleOrder();
    IWorkerModel* worker = Worker();
    // Has to run before EnableFoodOrder below, which sets the flag and would make this condition
    // false. If the dish completes during the call, it comes out locked and is released right
    // after.
    if (!foodOrderInteractable && worker != nullptr && worker->ActiveOrder() != nullptr)
        worker->ActiveOrder()->ForceProcess();
    // Until the dish is on the tray too, a table tap would serve half the order.
    SetAllTablesInteractable(false);
    EnableFoodOrder();
    if (worker != nullptr)
        PlaceTutorialHandOverWorkerOrder(*worker);
    // Attached after this handler removed itself, so the pick-up being handled is not meant to
    // count as the dish.
    Waiter()->OnFoodCollected().Add(this, &ServeReadyStageTutorial::HandleDishCollected);
}

void ServeReadyStageTutorial::HandleDishCollected(IOrderModel&) {
    Waiter()->OnFoodCollected().Remove(this, &ServeReadyStageTutorial::HandleDishCollected);
    HideTutorialHand();
    DisableTableUICompatibleOrder();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_GrabThirdItem();
    // The tables stay closed from the previous step until the player taps this line away.
    ShowCompanion([this] { OnTouchAnywhereAfterCollectFood(); });
}

void ServeReadyStageTutorial::OnTouchAnywhereAfterCollectFood() {
    if (!running)
        return;
    ShowCompanion();
    // Both parts of the order are on the tray now, so a table tap serves it whole.
    SetAllTablesInteractable(true);
    EnableTableUICompatibleOrder();
    PlaceTutorialHandOverClientGroup(*client);
    client->OnStartOrderIncomingState().Add(this, &ServeReadyStageTutorial::HandleFinalOrderIncoming);
}

// The scripted part ends here, so every lock is lifted and normal spawns return at once. The
// tutorial itself exits LAST_LINE_SECONDS later, to leave the last line readable.
void ServeReadyStageTutorial::HandleFinalOrderIncoming() {
    client->OnStartOrderIncomingState().Remove(this, &ServeReadyStageTutorial::HandleFinalOrderIncoming);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_3_ServeFinalItems();
    EnableFoodOrder();
    EnableReadyOrderInteractable();
    SetTrashInteractable(true);
    HideTutorialHand();
    ShowCompanion();
    RestoreSpawns();
    DelayCall(LAST_LINE_SECONDS, [this] { ExitTutorial(); });
}

void ServeReadyStageTutorial::CompleteTutorial() {
    BaseStageTutorialSequence::CompleteTutorial();
    RemoveListeners();
}

// Unhooks the script before the base class acts, so nothing the base does can trigger another
// step.
void ServeReadyStageTutorial::InterruptTutorial() {
    RemoveListeners();
    BaseStageTutorialSequence::InterruptTutorial();
}

// Can be called at any step, so it tries every handler. The exception is the ready item's
// OnInteracted subscription, which stays and is stopped by the running flag instead.
void ServeReadyStageTutorial::RemoveListeners() {
    running = false;
    // Until the second customer appears both pointers name the same group, which is then visited
    // twice. Afterwards each customer is visited once.
    for (const auto& group : {firstClient, client}) {
        if (!group)
            continue;
        group->OnMoving().Remove(this, &ServeReadyStageTutorial::HandleClientMoving);
        group->OnStartQueueState().Remove(this, &ServeReadyStageTutorial::HandleQueueState);
        group->OnStartQueueState().Remove(this, &ServeReadyStageTutorial::HandleSecondQueueState);
        group->OnStartDecidingState().Remove(this, &ServeReadyStageTutorial::HandleDecidingState);
        group->OnStartOrderAvailableState().Remove(this, &ServeReadyStageTutorial::HandleFirstOrderAvailable);
        group->OnStartOrderAvailableState().Remove(this,
                                                   &ServeReadyStageTutorial::HandleSecondOrderAvailable);
        group->OnStartOrderIncomingState().Remove(this, &ServeReadyStageTutorial::HandleFirstOrderIncoming);
        group->OnStartOrderIncomingState().Remove(this, &ServeReadyStageTutorial::HandleFinalOrderIncoming);
        group->OnStartWaitingOrderState().Remove(this, &ServeReadyStageTutorial::HandleSecondOrderTaken);
    }
    if (IWorkerModel* worker = Worker()) {
        worker->OnOrderComplete().Remove(this, &ServeReadyStageTutorial::HandleOrderComplete);
        worker->OnStartWork().Remove(this, &ServeReadyStageTutorial::HandleStartWork);
    }
    // After the end nothing on the floor may keep obeying the script: the waiter's pick-ups and the
    // counter's hand-outs.
    if (IWaiterModel* waiter = Waiter()) {
        waiter->OnFoodCollected().Remove(this, &ServeReadyStageTutorial::HandleCounterItemCollected);
        waiter->OnFoodCollected().Remove(this, &ServeReadyStageTutorial::HandleDishCollected);
    }
    if (IApplianceCounterModel* counter = ApplianceCounter()) {
        // Removes one subscription per counted call: with a count of 2 the loop runs twice and
        // ends at 0.
        for (; pendingApplianceListeners > 0; --pendingApplianceListeners)
            counter->OnApplianceRemoved().Remove(this, &ServeReadyStageTutorial::HandleApplianceRemoved);
    }
    // Also resets the count when the counter is gone and the loop could not run, so a later start
    // begins from zero.
    pendingApplianceListeners = 0;
}
