/*
 * Connects the ad view's button to the placement and relays its reward, with one flag pairing each
 * subscription with its removal.
 */
#include "monetization/UpgradeRewardAdController.h"

void UpgradeRewardAdController::Initialize() {
    // Keeps a repeated call from subscribing the handlers again.
    if (initialized)
        return;
    initialized = true;
    model.OnRewardGranted().Add(this, &UpgradeRewardAdController::HandleRewardGranted);
    if (auto* adView = view.Get()) {
        adView->SetLabel(label.Value());
        // Kept separately so that Dispose can unsubscribe without going through the view.
        button = adView->Button();
        if (auto* b = button.Get())
            b->OnDelayedClick().Add(this, &UpgradeRewardAdController::HandleClick);
    }
}

void UpgradeRewardAdController::Show(IEntityUpgradeHandler& handler) {
    if (auto* adView = view.Get())
        adView->Show();
    // Arms the placement even when the view is gone.
    model.Reset(handler);
}

void UpgradeRewardAdController::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    model.OnRewardGranted().Remove(this, &UpgradeRewardAdController::HandleRewardGranted);
    if (auto* b = button.Get())
        b->OnDelayedClick().Remove(this, &UpgradeRewardAdController::HandleClick);
}
