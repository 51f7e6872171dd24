/*
 * Leads the player through two taps, first on the second stage's node and then on Play in the
 * popup that opens. Each step arms the listener for the next, and the popup is known only after
 * the node was tapped. StartTutorial takes input away from the rest of the map, and ExitTutorial
 * gives it back in full, however far the script got.
 */
#include "world/tutorials/SelectStageSagaMapTutorial.h"

#include "common/analytics/IAnalyticsManager.h"
#include "service/screens/IStageManagerUIView.h"
#include "world/saga_map/ISagaStageView.h"

SelectStageSagaMapTutorial::SelectStageSagaMapTutorial() {
    SetId(TutorialStepId::SelectStage);
}

void SelectStageSagaMapTutorial::SendStartTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_5_Start();
}

void SelectStageSagaMapTutorial::StartTutorial() {
    // Names TutorialSequence directly, so a StartTutorial in BaseSagaMapTutorialSequence is not
    // run here. ExitTutorial does the same.
    TutorialSequence::StartTutorial();
    // Must come before the stage pointers are replaced, since it unsubscribes through the old
    // ones.
    RemoveListeners();
    // Stage indices start at 0, so 1 is the second node.
    nextStage = GetStage(1);
    previousStage = GetStage(0);
    if (previousStage != nullptr)
        previousStage->Disable();
    LockSagaMapCameraDrag();
    DisableUIInteraction();
    if (TutorialHand* hand = Hand())
        hand->RotateToRight();
    PlaceTutorialHandOverNextStage();
    if (nextStage != nullptr)
        nextStage->OnClick().Add(this, &SelectStageSagaMapTutorial::HandleNextStageClick);
}

void SelectStageSagaMapTutorial::PlaceTutorialHandOverNextStage() {
    if (nextStage != nullptr)
        PlaceTutorialHandOverStage(*nextStage, NEXT_STAGE_HAND_OFFSET);
}

void SelectStageSagaMapTutorial::HandleNextStageClick() {
    nextStage->OnClick().Remove(this, &SelectStageSagaMapTutorial::HandleNextStageClick);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_5_LevelOpen();
    // Shut before the popup has finished opening, so its other buttons cannot lead the player away
    // from Play.
    SetStageManagerUIButtonsInteraction(false);
    popup = StageManagerUIView();
    if (popup != nullptr)
        popup->OnOpenFinish().Add(this, &SelectStageSagaMapTutorial::HandlePopupOpenFinish);
}

// The hand and the Play listener wait for the opening to finish, when the button has reached its
// place.
void SelectStageSagaMapTutorial::HandlePopupOpenFinish() {
    popup->OnOpenFinish().Remove(this, &SelectStageSagaMapTutorial::HandlePopupOpenFinish);
    PlaceTutorialHandOverPlayButton();
    popup->OnPlayClick().Add(this, &SelectStageSagaMapTutorial::HandlePlayClick);
}

void SelectStageSagaMapTutorial::HandlePlayClick() {
    popup->OnPlayClick().Remove(this, &SelectStageSagaMapTutorial::HandlePlayClick);
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_5_PlayButton();
    ExitTutorial();
}

void SelectStageSagaMapTutorial::ExitTutorial() {
    TutorialSequence::ExitTutorial();
    RemoveListeners();
    // RemoveListeners forgets the popup but keeps the stage pointers, so the first stage can still
    // be enabled here.
    if (previousStage != nullptr)
        previousStage->Enable();
    UnlockSagaMapCameraDrag();
    SetStageManagerUIButtonsInteraction(true);
    EnableUIInteraction();
    HideTutorialHand();
    ResetTutorialHand();
}

void SelectStageSagaMapTutorial::RemoveListeners() {
    // An early exit leaves nothing armed, so a later start begins cleanly.
    if (nextStage != nullptr)
        nextStage->OnClick().Remove(this, &SelectStageSagaMapTutorial::HandleNextStageClick);
    if (popup != nullptr) {
        popup->OnOpenFinish().Remove(this, &SelectStageSagaMapTutorial::HandlePopupOpenFinish);
        popup->OnPlayClick().Remove(this, &SelectStageSagaMapTutorial::HandlePlayClick);
    }
    popup = nullptr;
}
