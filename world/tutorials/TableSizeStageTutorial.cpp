/*
 * Runs a scripted stage as a chain of callbacks: a handler removes its listener, changes what the
 * player may tap, then subscribes to the next event or schedules the next step. The floor part
 * spawns three groups, has the first one seated at table index 2 and the single customer at table
 * index 0. After that the script waits for the result popup, whose shown, fill-ended and
 * next-click events drive the closing part. Floor and result listeners are removed by separate
 * methods, because the floor part ends while the result part is still to come.
 */
#include "world/tutorials/TableSizeStageTutorial.h"

#include "common/analytics/IAnalyticsManager.h"
#include "engine/scene/Transform.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/tables/ITableModel.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/screens/IMapUIView.h"
#include "service/screens/StageResultPopup.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/tutorials/TutorialServices.h"

namespace {
constexpr float NextButtonHandOffset = 0.95f;
}

TableSizeStageTutorial::TableSizeStageTutorial() {
    SetId(TutorialStepId::TableSize);
}

void TableSizeStageTutorial::SendCompletionTutorialAnalytics() {
    // The manager may be null, here and in the handlers below; the script then goes on without
    // recording.
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->TutorialCompleted();
}

::StageResultPopup* TableSizeStageTutorial::StageResultPopup() const {
    // Looked up afresh at each call. The result is null when the services, the accessor for the
    // map's UI or the view itself is absent, so callers check it. The method shares its name with
    // the popup type, hence the leading :: wherever the type is meant.
    const TutorialServices* services = Services();
    IMapUIView* ui = services != nullptr && services->mapUIView ? services->mapUIView() : nullptr;
    return ui != nullptr ? ui->StageResultPopup() : nullptr;
}

void TableSizeStageTutorial::StartTutorial() {
    // Listeners go before the groups are reset, since the third group's pointer is needed to
    // unsubscribe from it. This also clears the running flag, which is set again only after the
    // base start.
    RemoveFloorListeners();
    RemoveResultListeners();
    firstGroup = secondGroup = thirdGroup = nullptr;
    waitingForResults = false;
    BaseStageTutorialSequence::StartTutorial();
    running = true;
    ShowCompanion();
    firstGroup = SpawnClient(2, false, nullptr);
    SetTrashInteractable(false);
    DisableReadyOrders();
    // Both delays count from here: the second group comes after 1 second and the third after 2, so
    // they arrive one second apart.
    DelayCall(SECOND_GROUP_DELAY, [this] { secondGroup = SpawnClient(2, false, nullptr); });
    DelayCall(THIRD_GROUP_DELAY, [this] { SpawnThirdGroup(); });
}

// The last of the three spawns, and so the first point where all groups can be checked together.
// If one is missing, no listener is added and the guidance does not begin.
void TableSizeStageTutorial::SpawnThirdGroup() {
    thirdGroup = SpawnClient(1, false, nullptr);
    if (!firstGroup || !secondGroup || !thirdGroup)
        return;
    for (const auto& group : {firstGroup, secondGroup, thirdGroup})
        EnableInfiniteWaitingTime(*group);
    thirdGroup->OnStartQueueState().Add(this, &TableSizeStageTutorial::HandleThirdQueueState);
}

// Guidance begins once the single customer has reached the line. Of the three groups only the
// first accepts taps now, so another one cannot be picked for the table under the hand.
void TableSizeStageTutorial::HandleThirdQueueState() {
    thirdGroup->OnStartQueueState().Remove(this, &TableSizeStageTutorial::HandleThirdQueueState);
    firstGroup->SetInteractable(true);
    SetTableInteractable(2, true);
    secondGroup->SetInteractable(false);
    thirdGroup->SetInteractable(false);
    ShowCompanion();
    if (ITableModel* table = ThirdTable()) {
        PlaceTutorialHandOverTable(*table);
        table->OnCustomerAssigned().Add(this, &TableSizeStageTutorial::HandleThirdTableAssigned);
    }
}

void TableSizeStageTutorial::HandleThirdTableAssigned(ICustomerGroupModel&, bool) {
    ThirdTable()->OnCustomerAssigned().Remove(this, &TableSizeStageTutorial::HandleThirdTableAssigned);
    // The big table stays closed to taps until the single customer is seated, which keeps the
    // second group from being sent there next.
    SetTableInteractable(2, false);
    // The big table's group waits for the single customer before it orders.
    firstGroup->SetDecidingStateLocked(true);
    HideTutorialHand();
    ShowCompanion();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_4_BigTable();
    DelayCall(NEXT_PHASE_DELAY, [this] { NextCompanionPhase(); });
}

void TableSizeStageTutorial::NextCompanionPhase() {
    ShowCompanion([this] { OnTouchAnywhere(); });
}

// The tap callback is not among the listeners that RemoveFloorListeners takes off, so it can still
// arrive after an interruption. The running flag then turns it into a no-op.
void TableSizeStageTutorial::OnTouchAnywhere() {
    if (!running)
        return;
    ShowCompanion();
    PlaceTutorialHandLeftClientGroup(*thirdGroup);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_4_Dialog();
    thirdGroup->SetInteractable(true);
    thirdGroup->OnInteracted().Add(this, &TableSizeStageTutorial::HandleThirdGroupInteracted);
}

// The small table opens only after the single customer has been tapped, which fixes the order:
// customer first, then table.
void TableSizeStageTutorial::HandleThirdGroupInteracted(ICustomerGroupModel&) {
    thirdGroup->OnInteracted().Remove(this, &TableSizeStageTutorial::HandleThirdGroupInteracted);
    SetTableInteractable(0, true);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_4_Client();
    ShowCompanion();
    ResetTutorialHand();
    if (ITableModel* table = FirstTable()) {
        PlaceTutorialHandOverTable(*table);
        table->OnCustomerAssigned().Add(this, &TableSizeStageTutorial::HandleFirstTableAssigned);
    }
}

// Undoes the restrictions of the floor part: the first group may decide on its order, and the
// second group accepts taps for the first time since the guidance began. The helpers and the
// waiter's one-action lock follow only in FinishTableSizeTutorial, 4 seconds later.
void TableSizeStageTutorial::HandleFirstTableAssigned(ICustomerGroupModel&, bool) {
    FirstTable()->OnCustomerAssigned().Remove(this, &TableSizeStageTutorial::HandleFirstTableAssigned);
    HideTutorialHand();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_4_SmallTable();
    ShowCompanion();
    firstGroup->SetDecidingStateLocked(false);
    for (const auto& group : {firstGroup, secondGroup, thirdGroup})
        group->SetInteractable(true);
    SetTableInteractable(2, true);
    RestoreSpawns();
    EnableReadyOrders();
    SetTrashInteractable(true);
    DelayCall(FINISH_DELAY, [this] { FinishTableSizeTutorial(); });
}

void TableSizeStageTutorial::FinishTableSizeTutorial() {
    HideCompanion();
    HideTutorialHand();
    ResetTutorialHand();
    SetHelpersEnabled(true);
    if (IWaiterInteractionHandler* handler = WaiterInteractionHandler())
        handler->SetLockForOnlyOneAction(false);
    RemoveFloorListeners();
    // With no popup the waiting flag stays false, so ContinuesAfterStageEnd lets the controller
    // interrupt the step when the stage stops. With one, the flag keeps the script alive past that
    // stop.
    resultPopup = StageResultPopup();
    if (resultPopup == nullptr)
        return;
    waitingForResults = true;
    resultPopup->OnShown().Add(this, &TableSizeStageTutorial::HandleResultShown);
}

void TableSizeStageTutorial::HandleResultShown() {
    resultPopup->OnShown().Remove(this, &TableSizeStageTutorial::HandleResultShown);
    // Locked so that the popup cannot be left while the bar fills; the next button is opened after
    // the tap line, the others after the click on next.
    resultPopup->SetButtonsInteractable(false);
    if (GoalFillBarUI* bar = resultPopup->GoalFillBar())
        bar->OnFillEnded().Add(this, &TableSizeStageTutorial::HandleFillEnded);
}

void TableSizeStageTutorial::HandleFillEnded() {
    resultPopup->GoalFillBar()->OnFillEnded().Remove(this, &TableSizeStageTutorial::HandleFillEnded);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_8_Start();
    ShowCompanion([this] { OnTouchAnywhereForTutorial_5(); });
}

void TableSizeStageTutorial::OnTouchAnywhereForTutorial_5() {
    // RemoveResultListeners sets the pointer to null, so a tap that comes after an interruption
    // ends here.
    if (resultPopup == nullptr)
        return;
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_8_Dialog();
    ShowCompanion();
    if (ButtonBehaviourUI* next = resultPopup->NextButton()) {
        next->SetInteractable(true);
        PlaceTutorialHandOverButton(*next->GetTransform(), NextButtonHandOffset);
    }
    resultPopup->OnNextClick().Add(this, &TableSizeStageTutorial::HandleNextClick);
}

// The popup is copied first because RemoveResultListeners clears the member, and its buttons still
// have to be unlocked afterwards.
void TableSizeStageTutorial::HandleNextClick() {
    ::StageResultPopup* popup = resultPopup;
    RemoveResultListeners();
    HideCompanion();
    HideTutorialHand();
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_8_End();
    popup->SetButtonsInteractable(true);
    ExitTutorial();
}

void TableSizeStageTutorial::InterruptTutorial() {
    RemoveFloorListeners();
    RemoveResultListeners();
    BaseStageTutorialSequence::InterruptTutorial();
}

// Can be called at any stage of the script: before the third group exists, only the tables are
// visited.
void TableSizeStageTutorial::RemoveFloorListeners() {
    running = false;
    if (thirdGroup) {
        thirdGroup->OnInteracted().Remove(this, &TableSizeStageTutorial::HandleThirdGroupInteracted);
        thirdGroup->OnStartQueueState().Remove(this, &TableSizeStageTutorial::HandleThirdQueueState);
    }
    if (ITableModel* table = ThirdTable())
        table->OnCustomerAssigned().Remove(this, &TableSizeStageTutorial::HandleThirdTableAssigned);
    if (ITableModel* table = FirstTable())
        table->OnCustomerAssigned().Remove(this, &TableSizeStageTutorial::HandleFirstTableAssigned);
}

void TableSizeStageTutorial::RemoveResultListeners() {
    // Cleared ahead of the null check, so the flag falls even when there is no popup to
    // unsubscribe from.
    waitingForResults = false;
    if (resultPopup == nullptr)
        return;
    resultPopup->OnShown().Remove(this, &TableSizeStageTutorial::HandleResultShown);
    if (GoalFillBarUI* bar = resultPopup->GoalFillBar())
        bar->OnFillEnded().Remove(this, &TableSizeStageTutorial::HandleFillEnded);
    resultPopup->OnNextClick().Remove(this, &TableSizeStageTutorial::HandleNextClick);
    resultPopup = nullptr;
}
