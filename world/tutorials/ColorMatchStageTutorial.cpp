/*
 * Walks the player through seating single customers by colour: red, then blue, then a green one
 * who has to be picked out from behind a second blue. The script is a chain of one-shot handlers.
 * Each removes its own subscription, opens the next customer or table, moves the hand and
 * subscribes to the event that drives the next step. Seated customers are kept deciding until all
 * three tables are filled, and the first order collected at any of those tables ends the tutorial.
 * The customers are held by shared pointers, so cleanup can still reach them after the end.
 */
#include "world/tutorials/ColorMatchStageTutorial.h"

#include "common/analytics/IAnalyticsManager.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/tables/ITableModel.h"

ColorMatchStageTutorial::ColorMatchStageTutorial() {
    SetId(TutorialStepId::ColorMatch);
}

void ColorMatchStageTutorial::SendStartTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_2_Start();
}

// Single customers differ here by colour alone. The result can be empty, so the steps test it
// before using the customer.
std::shared_ptr<ICustomerGroupModel> ColorMatchStageTutorial::SpawnSingleClientWithColor(MatchColor color) {
    return SpawnClient(1, 1, 0, false, color);
}

void ColorMatchStageTutorial::StartTutorial() {
    // Drops the customers of an earlier run first, so the null checks in later steps speak about
    // this run.
    redClient = blueClient = secondBlueClient = greenClient = nullptr;
    BaseStageTutorialSequence::StartTutorial();
    running = true;
    ShowCompanion();
    DisableReadyOrders();
    SetTrashInteractable(false);
    redClient = SpawnSingleClientWithColor(MatchColor::Red);
    DelayCall(SPAWN_DELAY_TIME, [this] { SpawnBlueClient(); });
}

// Runs SPAWN_DELAY_TIME after red appeared. The next step is subscribed only when both customers
// exist, because it uses both without further checks.
void ColorMatchStageTutorial::SpawnBlueClient() {
    blueClient = SpawnSingleClientWithColor(MatchColor::Blue);
    if (!redClient || !blueClient)
        return;
    // Seated, they keep deciding until the last colour is seated too.
    redClient->SetDecidingStateLocked(true);
    blueClient->SetDecidingStateLocked(true);
    EnableInfiniteWaitingTime(*redClient);
    EnableInfiniteWaitingTime(*blueClient);
    // Blue is spawned second, so its arrival in the queue is the signal that the pair can be
    // played.
    blueClient->OnStartQueueState().Add(this, &ColorMatchStageTutorial::HandleBlueQueueState);
}

void ColorMatchStageTutorial::HandleBlueQueueState() {
    blueClient->OnStartQueueState().Remove(this, &ColorMatchStageTutorial::HandleBlueQueueState);
    SetTableInteractable(0, true);
    redClient->SetInteractable(true);
    // With just red tappable and just its table opened, the first seating is bound to be the red
    // one.
    blueClient->SetInteractable(false);
    ShowCompanion();
    if (ITableModel* table = RedTable()) {
        PlaceTutorialHandOverTable(*table);
        table->OnCustomerAssigned().Add(this, &ColorMatchStageTutorial::HandleRedTableAssigned);
    }
}

// The group and the match flag are ignored: any seating at this table moves the script on. What
// the player can seat here is limited beforehand through the interactable flags.
void ColorMatchStageTutorial::HandleRedTableAssigned(ICustomerGroupModel&, bool) {
    RedTable()->OnCustomerAssigned().Remove(this, &ColorMatchStageTutorial::HandleRedTableAssigned);
    // Index 2 is the blue table; index 1, the green one, is opened later, once green has been
    // picked.
    SetTableInteractable(2, true);
    blueClient->SetInteractable(true);
    ITableModel* table = BlueTable();
    if (table != nullptr)
        PlaceTutorialHandOverTable(*table);
    ShowCompanion();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_2_FirstAssign();
    if (table != nullptr)
        table->OnCustomerAssigned().Add(this, &ColorMatchStageTutorial::HandleBlueTableAssigned);
}

void ColorMatchStageTutorial::HandleBlueTableAssigned(ICustomerGroupModel&, bool) {
    BlueTable()->OnCustomerAssigned().Remove(this, &ColorMatchStageTutorial::HandleBlueTableAssigned);
    HideTutorialHand();
    ShowCompanion();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_2_SecondAssign();
    // Spawned ahead of green so that green stands behind it and must be picked out of the line.
    secondBlueClient = SpawnSingleClientWithColor(MatchColor::Blue);
    if (secondBlueClient)
        secondBlueClient->SetInteractable(true);
    DelayCall(SPAWN_DELAY_TIME, [this] { SpawnGreenClient(); });
}

void ColorMatchStageTutorial::SpawnGreenClient() {
    greenClient = SpawnSingleClientWithColor(MatchColor::Green);
    if (!greenClient || !secondBlueClient)
        return;
    greenClient->SetInteractable(false);
    secondBlueClient->SetInteractable(false);
    // Red and blue still hold their locks from the first pair, so with this one none of the three
    // orders before UnlockAllClientsDecidingState.
    greenClient->SetDecidingStateLocked(true);
    EnableInfiniteWaitingTime(*greenClient);
    EnableInfiniteWaitingTime(*secondBlueClient);
    greenClient->OnStartQueueState().Add(this, &ColorMatchStageTutorial::HandleGreenQueueState);
}

// Nobody in the line can be tapped while the narrator speaks; the tap on the line leads to
// OnTouchAnywhere, which releases green.
void ColorMatchStageTutorial::HandleGreenQueueState() {
    greenClient->OnStartQueueState().Remove(this, &ColorMatchStageTutorial::HandleGreenQueueState);
    blueClient->SetInteractable(false);
    greenClient->SetInteractable(false);
    secondBlueClient->SetInteractable(false);
    ShowCompanion([this] { OnTouchAnywhere(); });
}

void ColorMatchStageTutorial::OnTouchAnywhere() {
    // The tap may come after an early end, when the floor is the player's again.
    if (!running || !greenClient)
        return;
    blueClient->SetInteractable(false);
    greenClient->SetInteractable(true);
    ShowCompanion();
    PlaceTutorialHandLeftClientGroup(*greenClient);
    // This step waits for green to be picked, not seated; its table opens in the handler.
    greenClient->OnInteracted().Add(this, &ColorMatchStageTutorial::HandleGreenInteracted);
}

void ColorMatchStageTutorial::HandleGreenInteracted(ICustomerGroupModel&) {
    greenClient->OnInteracted().Remove(this, &ColorMatchStageTutorial::HandleGreenInteracted);
    SetTableInteractable(1, true);
    ShowCompanion();
    // The hand was last placed beside the customer group, so it is reset before it goes over the
    // table.
    ResetTutorialHand();
    if (ITableModel* table = GreenTable()) {
        PlaceTutorialHandOverTable(*table);
        table->OnCustomerAssigned().Add(this, &ColorMatchStageTutorial::HandleGreenTableAssigned);
    }
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_2_GetClient();
}

void ColorMatchStageTutorial::HandleGreenTableAssigned(ICustomerGroupModel&, bool) {
    GreenTable()->OnCustomerAssigned().Remove(this, &ColorMatchStageTutorial::HandleGreenTableAssigned);
    secondBlueClient->SetInteractable(true);
    HideTutorialHand();
    ShowCompanion();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_2_ThirdAssign();
    // The three seated customers start deciding together, ORDER_DELAY_TIME after the last seating:
    // with 3 seconds, a seating at t = 10 unlocks them at t = 13.
    DelayCall(ORDER_DELAY_TIME, [this] { UnlockAllClientsDecidingState(); });
    // Any of the three may be the first whose order is taken, so all the tables are watched.
    for (ITableModel* table : {RedTable(), GreenTable(), BlueTable()}) {
        if (table != nullptr)
            table->OnOrderCollected().Add(this, &ColorMatchStageTutorial::HandleOrderCollected);
    }
}

// The second blue customer is left out because its deciding state was not locked.
void ColorMatchStageTutorial::UnlockAllClientsDecidingState() {
    for (const auto& client : {redClient, blueClient, greenClient}) {
        if (client)
            client->SetDecidingStateLocked(false);
    }
}

void ColorMatchStageTutorial::HandleOrderCollected() {
    // Removed from all three tables at once, so a second order collected elsewhere cannot run the
    // ending again.
    for (ITableModel* table : {RedTable(), GreenTable(), BlueTable()}) {
        if (table != nullptr)
            table->OnOrderCollected().Remove(this, &ColorMatchStageTutorial::HandleOrderCollected);
    }
    HideCompanion();
    // The second blue customer may still be in the line with unlimited patience. This subscription
    // outlives the tutorial on purpose and gives the normal patience back once the customer is
    // seated.
    if (secondBlueClient)
        secondBlueClient->OnTableAssigned().Add(this,
                                                &ColorMatchStageTutorial::HandleSecondBlueTableAssigned);
    RestoreSpawns();
    SetTrashInteractable(true);
    EnableReadyOrders();
    ExitTutorial();
}

// Works on the group passed in and does not look at the running flag, since it is meant to fire
// after the script has ended.
void ColorMatchStageTutorial::HandleSecondBlueTableAssigned(ICustomerGroupModel& group) {
    group.OnTableAssigned().Remove(this, &ColorMatchStageTutorial::HandleSecondBlueTableAssigned);
    DisableInfiniteWaitingTime(group);
}

void ColorMatchStageTutorial::CompleteTutorial() {
    BaseStageTutorialSequence::CompleteTutorial();
    RemoveListeners();
}

void ColorMatchStageTutorial::InterruptTutorial() {
    RemoveListeners();
    BaseStageTutorialSequence::InterruptTutorial();
}

void ColorMatchStageTutorial::OnDestroy() {
    // Only the customers it holds: the tables may have gone with the map already.
    RemoveClientListeners();
    // RemoveListeners leaves this subscription in place at the end of the tutorial, so it has to
    // be undone here, before this object goes.
    if (secondBlueClient)
        secondBlueClient->OnTableAssigned().Remove(this,
                                                   &ColorMatchStageTutorial::HandleSecondBlueTableAssigned);
    BaseStageTutorialSequence::OnDestroy();
}

void ColorMatchStageTutorial::RemoveClientListeners() {
    if (blueClient)
        blueClient->OnStartQueueState().Remove(this, &ColorMatchStageTutorial::HandleBlueQueueState);
    if (greenClient) {
        greenClient->OnStartQueueState().Remove(this, &ColorMatchStageTutorial::HandleGreenQueueState);
        greenClient->OnInteracted().Remove(this, &ColorMatchStageTutorial::HandleGreenInteracted);
    }
}

// An interruption can come at any step, so every step's handler is removed, whichever one is
// attached. Clearing the flag also turns a late narrator tap into a no-op in OnTouchAnywhere.
void ColorMatchStageTutorial::RemoveListeners() {
    running = false;
    RemoveClientListeners();
    if (ITableModel* table = RedTable())
        table->OnCustomerAssigned().Remove(this, &ColorMatchStageTutorial::HandleRedTableAssigned);
    if (ITableModel* table = BlueTable())
        table->OnCustomerAssigned().Remove(this, &ColorMatchStageTutorial::HandleBlueTableAssigned);
    if (ITableModel* table = GreenTable())
        table->OnCustomerAssigned().Remove(this, &ColorMatchStageTutorial::HandleGreenTableAssigned);
    for (ITableModel* table : {RedTable(), GreenTable(), BlueTable()}) {
        if (table != nullptr)
            table->OnOrderCollected().Remove(this, &ColorMatchStageTutorial::HandleOrderCollected);
    }
}
