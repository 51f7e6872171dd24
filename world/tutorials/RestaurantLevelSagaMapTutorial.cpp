/*
 * Wraps two narrator lines around the map's post-stage animations. Starting locks the map and
 * pauses the animations; the first tap records the step and lets them run; their end brings up the
 * second line, and a tap or a timeout then hands the map back. Three flags remember what is still
 * owed: whether a run is active, whether the animations are held and whether the fullscreen
 * blocker is on. ExitTutorial reads them, so it can be called from any point of the script.
 */
#include "world/tutorials/RestaurantLevelSagaMapTutorial.h"

#include <cstddef>

#include "common/analytics/IAnalyticsManager.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/tutorials/TutorialServices.h"

RestaurantLevelSagaMapTutorial::RestaurantLevelSagaMapTutorial() {
    SetId(TutorialStepId::RestaurantLevel);
}

void RestaurantLevelSagaMapTutorial::SendStartTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_7_Start();
}

void RestaurantLevelSagaMapTutorial::SendCompletionTutorialAnalytics() {
    if (IAnalyticsManager* analytics = AnalyticsManager())
        analytics->Tutorial_7_End();
}

// The service is a callable that may be unset, so it is tested before the call. Callers must
// accept null.
FullscreenRaycastBlocker* RestaurantLevelSagaMapTutorial::RaycastBlocker() const {
    const TutorialServices* services = Services();
    return services != nullptr && services->raycastBlocker ? services->raycastBlocker() : nullptr;
}

ICompanionModel* RestaurantLevelSagaMapTutorial::Companion() const {
    const TutorialServices* services = Services();
    return services != nullptr ? services->companion : nullptr;
}

void RestaurantLevelSagaMapTutorial::StartTutorial() {
    BaseSagaMapTutorialSequence::StartTutorial();
    running = true;
    secondLineTakesTap = true;
    LockSagaMapCameraDrag();
    DisableAllStages();
    DisableUIInteraction();
    ShowCompanion([this] { OnTouchScreen(); });
    if (ISagaMapManager* saga = SagaMapManager()) {
        saga->PauseAnimations();
        // Set only when a pause was really requested, so ExitTutorial resumes nothing it does not
        // hold.
        paused = true;
    }
}

void RestaurantLevelSagaMapTutorial::OnTouchScreen() {
    if (!running)
        return;
    HideCompanion();
    ISagaMapManager* saga = SagaMapManager();
    if (saga != nullptr) {
        // Subscribed before the resume, so a finish raised during that call is not missed. The
        // hold is also marked as over first, which keeps a later exit from resuming twice.
        saga->OnSagaMapAnimationsFinished().Add(this,
                                                &RestaurantLevelSagaMapTutorial::HandleAnimationsFinished);
        paused = false;
        saga->ResumeAnimations();
    }
    // Recorded before the level-up shows: the rest only explains it.
    CompleteTutorial();
}

void RestaurantLevelSagaMapTutorial::HandleAnimationsFinished() {
    SagaMapManager()->OnSagaMapAnimationsFinished().Remove(
        this, &RestaurantLevelSagaMapTutorial::HandleAnimationsFinished);
    if (!running)
        return;
    // No touch may reach the map, and the back key is off, until the narrator's own block takes over.
    if (FullscreenRaycastBlocker* blocker = RaycastBlocker()) {
        blocker->Enable(true);
        blocking = true;
    }
    if (ICompanionModel* companion = Companion()) {
        // Both subscriptions must be in place before ShowCompanion below, whose line produces the
        // events that lift the blocker.
        companion->OnBlockInputChanged().Add(this, &RestaurantLevelSagaMapTutorial::HandleBlockInputChanged);
        companion->OnMaxVisibleCharactersChanged().Add(this,
                                                       &RestaurantLevelSagaMapTutorial::HandleTypingProgress);
    }
    const auto& lines = SpeechSettings();
    const auto next = static_cast<std::size_t>(CurrentSpeechTermIndex());
    // Decides how the second line ends. With two lines and an index of 1, lines[1] is asked; an
    // index of 2 fails the bound and counts as a line without a tap. A negative index becomes a
    // huge unsigned value and fails the same way.
    secondLineTakesTap = next < lines.size() && lines[next].Clickable();
    ShowCompanion([this] { ExitTutorial(); });
}

// Either value will do: the first change of the narrator's block is the moment to let go.
void RestaurantLevelSagaMapTutorial::HandleBlockInputChanged(bool) {
    ReleaseRaycastBlocker();
}

void RestaurantLevelSagaMapTutorial::HandleTypingProgress(int) {
    // A second line configured without a tap never blocks input: its typed end releases the screen.
    ICompanionModel* companion = Companion();
    if (companion == nullptr || !companion->IsTypingFinished())
        return;
    // This also removes the typing listener, so the delayed exit below is queued once even if more
    // progress events follow.
    ReleaseRaycastBlocker();
    // No tap ends such a line: the map is handed back once it has been read.
    if (!secondLineTakesTap)
        DelayCall(UNTAPPED_LINE_READING_TIME, [this] { ExitTutorial(); });
}

// The listeners go before the flag is tested, because they are attached even when no blocker was
// available. The flag is cleared before the disable, so repeated calls do nothing more.
void RestaurantLevelSagaMapTutorial::ReleaseRaycastBlocker() {
    if (ICompanionModel* companion = Companion()) {
        companion->OnBlockInputChanged().Remove(this,
                                                &RestaurantLevelSagaMapTutorial::HandleBlockInputChanged);
        companion->OnMaxVisibleCharactersChanged().Remove(
            this, &RestaurantLevelSagaMapTutorial::HandleTypingProgress);
    }
    if (!blocking)
        return;
    blocking = false;
    if (FullscreenRaycastBlocker* blocker = RaycastBlocker())
        blocker->Disable();
}

void RestaurantLevelSagaMapTutorial::ExitTutorial() {
    // Remembers whether a run was active. The locks at the end are lifted only for such a run, so
    // a repeated exit does not undo locks set by someone else in the meantime.
    const bool played = running;
    running = false;
    BaseSagaMapTutorialSequence::ExitTutorial();
    ReleaseRaycastBlocker();
    if (ISagaMapManager* saga = SagaMapManager()) {
        saga->OnSagaMapAnimationsFinished().Remove(this,
                                                   &RestaurantLevelSagaMapTutorial::HandleAnimationsFinished);
        // Reached with the flag set when the tutorial ends before the first tap; without this the
        // map would stay frozen.
        if (paused)
            saga->ResumeAnimations();
    }
    paused = false;
    if (!played)
        return;
    UnlockSagaMapCameraDrag();
    EnableUIInteraction();
    EnableAllStages();
}
