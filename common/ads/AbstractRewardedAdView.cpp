/*
 * Connects an ad button and its label to the view. The click handler is attached at most once,
 * tracked by a flag, and follows enabling, disabling and a change of button. Button and label are
 * held weakly, so calls do nothing to one that is gone.
 */
#include "common/ads/AbstractRewardedAdView.h"

#include "engine/scene/GameObject.h"

void AbstractRewardedAdView::SetButtonParts(ButtonBehaviourUI* value, TextLocalizer* label) {
    // Must precede the assignment, or the handler would stay on the old button.
    StopListening();
    button = value;
    buttonLocalization = label;
    if (label != nullptr)
        defaultButtonTerm = label->Term();
    if (IsActiveAndEnabled())
        Listen();
}

void AbstractRewardedAdView::Awake() {
    if (auto* label = buttonLocalization.Get())
        defaultButtonTerm = label->Term();
}

void AbstractRewardedAdView::Listen() {
    if (listening)
        return;
    // Without a button the flag stays false, so a later call can still attach.
    if (auto* b = button.Get()) {
        b->OnDelayedClick().Add(this, &AbstractRewardedAdView::HandleDelayedClick);
        listening = true;
    }
}

void AbstractRewardedAdView::StopListening() {
    if (!listening)
        return;
    listening = false;
    if (auto* b = button.Get())
        b->OnDelayedClick().Remove(this, &AbstractRewardedAdView::HandleDelayedClick);
}

void AbstractRewardedAdView::Show() {
    GetGameObject()->SetActive(true);
}

void AbstractRewardedAdView::Hide() {
    GetGameObject()->SetActive(false);
}

void AbstractRewardedAdView::SetButtonAvailable(bool isAvailable) {
    isButtonAvailable = isAvailable;
    SetButtonInteraction(isAvailable);
}

// Availability starts false, so passing true here before SetButtonAvailable(true) leaves the
// button off.
void AbstractRewardedAdView::SetButtonInteraction(bool interactable) {
    if (auto* b = button.Get())
        b->SetInteractable(interactable && isButtonAvailable);
}

void AbstractRewardedAdView::SetButtonLocalization(const std::string& term) {
    if (auto* label = buttonLocalization.Get())
        label->SetTerm(term);
}
