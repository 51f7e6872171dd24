/*
 * Fills the popup's two texts and ties its button to closing. The parts are held weakly, and a
 * missing one is skipped. SetParts must precede Awake, which subscribes to the button stored at
 * that moment.
 */
#include "monetization/store/purchases/IAPPurchaseErrorPopupUIView.h"

#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

void IAPPurchaseErrorPopupUIView::SetParts(Engine::Text* titleText, Engine::Text* descriptionText,
                                           ButtonBehaviourUI* closeButton) {
    title = titleText;
    description = descriptionText;
    button = closeButton;
}

void IAPPurchaseErrorPopupUIView::Setup(const std::string& titleText, const std::string& descriptionText) {
    if (Engine::Text* text = title.Get())
        text->SetText(titleText);
    if (Engine::Text* text = description.Get())
        text->SetText(descriptionText);
}

void IAPPurchaseErrorPopupUIView::Awake() {
    OverlayedCloseableUI::Awake();
    if (ButtonBehaviourUI* closeButton = button.Get())
        closeButton->OnDelayedClick().Add(this, &IAPPurchaseErrorPopupUIView::HandleButton);
}

void IAPPurchaseErrorPopupUIView::OnDestroy() {
    // Takes back the handler added in Awake; a button that is already gone reads as null and needs
    // no removal.
    if (ButtonBehaviourUI* closeButton = button.Get())
        closeButton->OnDelayedClick().Remove(this, &IAPPurchaseErrorPopupUIView::HandleButton);
    OverlayedCloseableUI::OnDestroy();
}
