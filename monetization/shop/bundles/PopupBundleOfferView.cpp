/*
 * Holds the popup's buttons and confirmation and turns button clicks into events for its owner.
 * Close only raises an event, leaving the decision to the listener, while cancel is handled here
 * by hiding the confirmation. Button listeners live from OnEnable to OnDisable, guarded by one
 * shared flag.
 */
#include "monetization/shop/bundles/PopupBundleOfferView.h"

#include "engine/scene/GameObject.h"
#include "ui/controls/ButtonBehaviourUI.h"

// Call this while the popup is disabled: it stores the parts without moving any listener, and the
// buttons are hooked up at the next OnEnable.
void PopupBundleOfferView::SetParts(const Parts& value) {
    closeButton = value.closeButton;
    offerContainer = value.offerContainer;
    cardTemplate = value.cardTemplate;
    confirmationPopup = value.confirmationPopup;
    confirmButton = value.confirmButton;
    cancelButton = value.cancelButton;
}

void PopupBundleOfferView::SetPopupActive(bool active) {
    if (Engine::GameObject* confirmation = confirmationPopup.Get())
        confirmation->SetActive(active);
}

void PopupBundleOfferView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void PopupBundleOfferView::OnEnable() {
    CloseableUI::OnEnable();
    if (listening)
        return;
    listening = true;
    if (ButtonBehaviourUI* button = closeButton.Get())
        button->OnDelayedClick().Add(this, &PopupBundleOfferView::HandleClose);
    if (ButtonBehaviourUI* button = confirmButton.Get())
        button->OnDelayedClick().Add(this, &PopupBundleOfferView::HandleConfirm);
    if (ButtonBehaviourUI* button = cancelButton.Get())
        button->OnDelayedClick().Add(this, &PopupBundleOfferView::HandleCancel);
}

void PopupBundleOfferView::OnDisable() {
    if (!listening)
        return;
    listening = false;
    // Each button is looked up again because it may have been destroyed since OnEnable; the held
    // reference then gives null and there is nothing to remove.
    if (ButtonBehaviourUI* button = closeButton.Get())
        button->OnDelayedClick().Remove(this, &PopupBundleOfferView::HandleClose);
    if (ButtonBehaviourUI* button = confirmButton.Get())
        button->OnDelayedClick().Remove(this, &PopupBundleOfferView::HandleConfirm);
    if (ButtonBehaviourUI* button = cancelButton.Get())
        button->OnDelayedClick().Remove(this, &PopupBundleOfferView::HandleCancel);
}

void PopupBundleOfferView::HandleConfirm() {
    // Hidden before the event goes out, since a listener may close the whole popup in response.
    SetPopupActive(false);
    confirmClicked.Invoke();
}
