/*
 * Fills the HUD's weak references and ties the narrator's start and end to the HUD. SetParts has
 * to come before Initialize, which throws without a narrator.
 */
#include "app/shell/PersistentUIView.h"

#include <string>

#include "common/shell/PauseHandlerView.h"
#include "foundation/core/Exceptions.h"
#include "ui/shell/ToastView.h"
#include "world/companion/CompanionView.h"

// Every part is overwritten, so a field left out of a second call becomes null and does not keep
// its old value.
void PersistentUIView::SetParts(const Parts& parts) {
    fullScreenUIContainer = parts.fullScreenUIContainer;
    popupsContainer = parts.popupsContainer;
    feedbackContainer = parts.feedbackContainer;
    cloudSaveConflictContainer = parts.cloudSaveConflictContainer;
    worldUIContainer = parts.worldUIContainer;
    topBar = parts.topBar;
    settingsButton = parts.settingsButton;
    toast = parts.toast;
    energyPopup = parts.energyPopup;
    randomReward = parts.randomReward;
    stageCompletedPopup = parts.stageCompletedPopup;
    unlockableRestaurantUIView = parts.unlockableRestaurantUIView;
    companionView = parts.companionView;
    pauseHandler = parts.pauseHandler;
    popupBundle = parts.popupBundle;
    rateUsPopup = parts.rateUsPopup;
    localNotificationsPopup = parts.localNotificationsPopup;
}

void PersistentUIView::Initialize() {
    CompanionView().Initialize();
}

void PersistentUIView::OnDestroy() {
    // Read directly and not through CompanionView(), which would throw during teardown if the
    // narrator is missing or was destroyed first.
    if (::CompanionView* narrator = companionView.Get())
        narrator->Dispose();
    CameraUI::OnDestroy();
}

// For the name "toast" the message is: The persistent UI has no toast.
void PersistentUIView::ThrowMissing(const char* name) {
    throw Quorvane::InvalidOperationException(std::string("The persistent UI has no ") + name + ".");
}
