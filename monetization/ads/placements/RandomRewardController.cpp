/*
 * Keeps the gift's popup and its model in step in both directions. offerOpen is true from the show
 * event until the close event, and it tells a popup closed by the model from one closed by the
 * player, so that a refusal reaches Cancel once.
 */
#include "monetization/ads/placements/RandomRewardController.h"

// The priority is read once, here; without a view or a popup it is not applied.
void RandomRewardController::Initialize() {
    AbstractRewardedAdController::Initialize();
    if (auto* target = view.Get()) {
        if (auto* popup = target->Popup())
            popup->SetPriority(model.Priority());
    }
}

void RandomRewardController::AddListeners() {
    AbstractRewardedAdController::AddListeners();
    model.OnClose().Add(this, &RandomRewardController::HandleClose);
    model.OnShowOffer().Add(this, &RandomRewardController::HandleShowOffer);
    model.OnRewardTextChanged().Add(this, &RandomRewardController::HandleRewardText);
    if (auto* target = view.Get()) {
        target->OnCancel().Add(this, &RandomRewardController::HandleCancel);
        // Remembered so that RemoveListeners unsubscribes from this very popup, even if the view
        // is gone by then.
        boundPopup = target->Popup();
        if (auto* popup = boundPopup.Get())
            popup->OnClose().Add(this, &RandomRewardController::HandlePopupClosed);
    }
}

void RandomRewardController::RemoveListeners() {
    AbstractRewardedAdController::RemoveListeners();
    model.OnClose().Remove(this, &RandomRewardController::HandleClose);
    model.OnShowOffer().Remove(this, &RandomRewardController::HandleShowOffer);
    model.OnRewardTextChanged().Remove(this, &RandomRewardController::HandleRewardText);
    if (auto* target = view.Get())
        target->OnCancel().Remove(this, &RandomRewardController::HandleCancel);
    if (auto* popup = boundPopup.Get())
        popup->OnClose().Remove(this, &RandomRewardController::HandlePopupClosed);
    boundPopup = nullptr;
}

void RandomRewardController::HandleClose() {
    // Cleared before the view closes: closing can raise the popup's own OnClose, and
    // HandlePopupClosed would otherwise cancel an offer already paid or refused.
    offerOpen = false;
    if (auto* target = view.Get())
        target->Close();
}

void RandomRewardController::HandleShowOffer(RandomRewardType type) {
    offerOpen = true;
    if (auto* target = view.Get())
        target->Open(type);
}

void RandomRewardController::HandleRewardText(const std::string& text) {
    if (auto* target = view.Get())
        target->SetAmountText(text);
}

void RandomRewardController::HandlePopupClosed() {
    // Closed by the screen stack (the back key) while the offer stood: the player refused it.
    if (offerOpen)
        model.Cancel();
}
