/*
 * Runs a lesson in serving one customer: seating, collecting the order, picking up the dish and
 * serving it. Each step is an event handler that first removes itself, then adjusts input, hand
 * and companion, and finally subscribes the next step, so the script advances only when the game
 * reports progress. Timers drive just the first spawn, the late hint and the exit. The stage's
 * finish is locked from the start until completion or interruption, and RemoveListeners() then
 * clears the customer, table and worker events, whatever step was reached.
 */
#include "world/tutorials/BasicStageTutorial.h"

#include "common/analytics/IAnalyticsManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/core/Time.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "world/ITutorialModel.h"
#include "world/tutorials/TutorialServices.h"

BasicStageTutorial::BasicStageTutorial() {
    SetId(TutorialStepId::BasicStage);
}

void BasicStageTutorial::Start() {
    StartCoroutine(HoldBlackScreen());
}

// Looks again on each resumption until the services and the tutorial model are present, then
// decides once. A finished first tutorial or a missing fader leaves the screen alone.
Engine::Routine BasicStageTutorial::HoldBlackScreen() {
    // The view is made before the steps are loaded: the check waits for the session to hand them over.
    while (Services() == nullptr || Services()->tutorialModel == nullptr)
        co_yield nullptr;
    const TutorialServices& services = *Services();
    if (services.tutorialModel->IsFirstStageTutorialCompleted() || services.screenFader == nullptr)
        co_return;
    // The lock and the black screen stay in place until StartTutorial() releases them and fades
    // out.
    services.screenFader->LockFading();
    services.screenFader->SetBlackScreen(true);
}

void BasicStageTutorial::SendStartTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->TutorialBegin();
}

void BasicStageTutorial::SendCompletionTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->TutorialLineInteractionComplete();
}

void BasicStageTutorial::StartTutorial() {
    BaseStageTutorialSequence::StartTutorial();
    // The first spawn is delayed, so an interruption may come before it. Clearing the pointer lets
    // RemoveListeners() see that this run has no customer yet.
    tutorialCustomer = nullptr;
    running = true;
    if (const TutorialServices* services = Services();
        services != nullptr && services->screenFader != nullptr) {
        // Releases the lock taken by HoldBlackScreen() before the fade is requested.
        services->screenFader->UnlockFading();
        services->screenFader->FadeOut(FADE_OUT_DELAY, nullptr);
    }
    // Keeps the stage from finishing under the script; both CompleteTutorial() and
    // InterruptTutorial() lift this.
    if (IStageManagerModel* stages = StageManager())
        stages->SetLockStageFinished(true);
    ShowCompanion();
    DelayCall(INITIAL_CUSTOMERS_DELAY, [this] { SpawnFirstCostumer(); });
}

void BasicStageTutorial::SpawnFirstCostumer() {
    const TutorialServices* services = Services();
    const IGeneralBalanceSettings* defaults =
        services != nullptr && services->generalSettings ? services->generalSettings() : nullptr;
    // The tutorial's customer decides in half the usual time.
    customerSettings = defaults != nullptr
                           ? GeneralBalanceSettings(defaults->MaxQueueSize(), defaults->DecisionTime() / 2)
                           : GeneralBalanceSettings();
    // The settings live in a member because the group needs them after this method returns. A
    // default decision time of 6 becomes 3 here. Without defaults, null is passed and the member
    // is not used. The group refuses taps until it has been seated.
    tutorialCustomer = SpawnClient(1, false, defaults != nullptr ? &customerSettings : nullptr);
    if (!tutorialCustomer)
        return;
    EnableInfiniteWaitingTime(*tutorialCustomer);
    // With the trash refusing taps, the dish cannot be dropped there while the script waits for it
    // to be served.
    SetTrashInteractable(false);
    tutorialCustomer->OnStartQueueState().Add(this, &BasicStageTutorial::HandleQueueState);
}

void BasicStageTutorial::HandleQueueState() {
    tutorialCustomer->OnStartQueueState().Remove(this, &BasicStageTutorial::HandleQueueState);
    // The script interacts with the group itself, as the group was spawned refusing taps. What
    // remains for the player is to choose the table, and table 0 is the only one opened.
    tutorialCustomer->Interact();
    SetTableInteractable(0, true);
    if (ITableModel* table = TutorialTable()) {
        PlaceTutorialHandOverTable(*table);
        ShowCompanion();
        table->OnCustomerAssigned().Add(this, &BasicStageTutorial::HandleCustomerAssigned);
    }
}

// The table raised this event, so it is used without a null check. From here on the seated group
// accepts taps, which the player needs to collect its order.
void BasicStageTutorial::HandleCustomerAssigned(ICustomerGroupModel&, bool) {
    TutorialTable()->OnCustomerAssigned().Remove(this, &BasicStageTutorial::HandleCustomerAssigned);
    tutorialCustomer->SetInteractable(true);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_1_Table();
    HideCompanion();
    HideTutorialHand();
    tutorialCustomer->OnStartOrderAvailableState().Add(this, &BasicStageTutorial::HandleOrderAvailable);
}

void BasicStageTutorial::HandleOrderAvailable() {
    tutorialCustomer->OnStartOrderAvailableState().Remove(this, &BasicStageTutorial::HandleOrderAvailable);
    // Any earlier hint is stopped first, so that no more than one helper routine is running at a
    // time.
    StopHelper();
    helperRoutine = StartCoroutine(HelperRoutine());
    ShowCompanion();
    TutorialTable()->OnOrderCollected().Add(this, &BasicStageTutorial::HandleOrderCollected);
}

// Adds up frame times until HELPER_DELAY is reached, then shows the hand once and ends.
// HandleOrderCollected() stops the routine, so a player who collects the order in time does not
// see the hint.
Engine::Routine BasicStageTutorial::HelperRoutine() {
    for (float waited = 0;; waited += Engine::Time::deltaTime()) {
        if (waited >= HELPER_DELAY) {
            DisplayHelper();
            co_return;
        }
        co_yield nullptr;
    }
}

void BasicStageTutorial::DisplayHelper() {
    if (ITableModel* table = TutorialTable())
        PlaceTutorialHandOverTableOrder(*table);
}

// Ends the hint before hiding the hand; a helper still running could show it again during cooking.
// Waiter input then stays off until HandleOrderComplete() turns it back on.
void BasicStageTutorial::HandleOrderCollected() {
    TutorialTable()->OnOrderCollected().Remove(this, &BasicStageTutorial::HandleOrderCollected);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_1_Order();
    StopHelper();
    // While the dish cooks, taps would queue waiter actions ahead of the script.
    if (IWaiterInteractionHandler* handler = WaiterInteractionHandler())
        handler->Disable();
    HideCompanion();
    HideTutorialHand();
    if (IWorkerModel* worker = Worker())
        worker->OnOrderComplete().Add(this, &BasicStageTutorial::HandleOrderComplete);
}

void BasicStageTutorial::HandleOrderComplete(IWorkerModel& worker) {
    worker.OnOrderComplete().Remove(this, &BasicStageTutorial::HandleOrderComplete);
    ShowCompanion();
    // Input must be back before the player is asked to pick up the dish, or the tap the next step
    // waits for could not get through.
    if (IWaiterInteractionHandler* handler = WaiterInteractionHandler())
        handler->Enable();
    PlaceTutorialHandOverWorkerOrder(worker);
    if (IOrderModel* dish = worker.ActiveOrder())
        dish->OnInteracted().Add(this, &BasicStageTutorial::HandleDishInteracted);
}

void BasicStageTutorial::HandleDishInteracted(IOrderModel& order) {
    order.OnInteracted().Remove(this, &BasicStageTutorial::HandleDishInteracted);
    // This listener outlives an early end (the dish may be gone by then): only a running script acts.
    if (!running)
        return;
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_1_Dish();
    ShowCompanion();
    ITableModel* table = TutorialTable();
    PlaceTutorialHandOverTableOrder(*table);
    table->OnOrderReceived().Add(this, &BasicStageTutorial::HandleOrderReceived);
}

void BasicStageTutorial::HandleOrderReceived(IOrderModel&) {
    TutorialTable()->OnOrderReceived().Remove(this, &BasicStageTutorial::HandleOrderReceived);
    // Table 0 is closed again once the dish has arrived and reopens in HandleCustomerLeft().
    SetTableInteractable(0, false);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_1_Serve();
    HideCompanion();
    HideTutorialHand();
    tutorialCustomer->OnCustomerLeft().Add(this, &BasicStageTutorial::HandleCustomerLeft);
}

// Normal play resumes at once: spawns, tables and trash are back while the companion's last line
// is still showing. The helpers and the waiter's one-action limit follow when ExitTutorial() runs
// after LAST_LINE_SECONDS.
void BasicStageTutorial::HandleCustomerLeft(ICustomerGroupModel& group) {
    group.OnCustomerLeft().Remove(this, &BasicStageTutorial::HandleCustomerLeft);
    SetTableInteractable(0, true);
    ShowCompanion();
    HideTutorialHand();
    SetTrashInteractable(true);
    RestoreSpawns();
    DelayCall(LAST_LINE_SECONDS, [this] { ExitTutorial(); });
}

void BasicStageTutorial::CompleteTutorial() {
    BaseStageTutorialSequence::CompleteTutorial();
    if (IStageManagerModel* stages = StageManager()) {
        // The lock has to go before TryFinishStage(), which gives the stage the chance to end that
        // the lock held back during the lesson.
        stages->SetLockStageFinished(false);
        stages->TryFinishStage();
    }
    RemoveListeners();
}

// Only a routine that is still alive is stopped. Clearing the handle makes repeated calls
// harmless, which matters because InterruptTutorial() reaches this twice, once directly and once
// through RemoveListeners().
void BasicStageTutorial::StopHelper() {
    if (helperRoutine && helperRoutine->Alive())
        StopCoroutine(helperRoutine);
    helperRoutine = nullptr;
}

// Unlike completion, an interruption lifts the finish lock without trying to finish the stage. The
// script's own listeners go first, before the base class restores the floor.
void BasicStageTutorial::InterruptTutorial() {
    StopHelper();
    RemoveListeners();
    if (IStageManagerModel* stages = StageManager())
        stages->SetLockStageFinished(false);
    BaseStageTutorialSequence::InterruptTutorial();
}

// The current step is not recorded, so every handler on the customer, table and worker is removed,
// including those already gone or not yet added. The dish's listener is not among them; clearing
// `running` is what makes it do nothing.
void BasicStageTutorial::RemoveListeners() {
    running = false;
    StopHelper();
    if (tutorialCustomer) {
        tutorialCustomer->OnStartQueueState().Remove(this, &BasicStageTutorial::HandleQueueState);
        tutorialCustomer->OnStartOrderAvailableState().Remove(this,
                                                              &BasicStageTutorial::HandleOrderAvailable);
        tutorialCustomer->OnCustomerLeft().Remove(this, &BasicStageTutorial::HandleCustomerLeft);
    }
    if (ITableModel* table = TutorialTable()) {
        table->OnCustomerAssigned().Remove(this, &BasicStageTutorial::HandleCustomerAssigned);
        table->OnOrderCollected().Remove(this, &BasicStageTutorial::HandleOrderCollected);
        table->OnOrderReceived().Remove(this, &BasicStageTutorial::HandleOrderReceived);
    }
    if (IWorkerModel* worker = Worker())
        worker->OnOrderComplete().Remove(this, &BasicStageTutorial::HandleOrderComplete);
}
