/*
 * Forwards the delayed clicks of two arrow buttons as its own events and switches each arrow's
 * object. Listening follows the enabled state of the component, and a flag keeps subscribing and
 * unsubscribing in step. Either button may be missing.
 */
#include "world/saga_map/UpgradeIndicatorUIView.h"

#include "engine/scene/GameObject.h"
#include "ui/controls/ButtonBehaviourUI.h"

void UpgradeIndicatorUIView::SetButtons(ButtonBehaviourUI* top, ButtonBehaviourUI* bottom) {
    // Saved first because OnDisable clears the flag. The old buttons are released before the swap,
    // as their handlers could not be found afterwards.
    const bool wasListening = listening;
    OnDisable();
    topButton = top;
    bottomButton = bottom;
    // While the view is disabled the new buttons are just stored, and the next OnEnable subscribes
    // to them.
    if (wasListening)
        OnEnable();
}

void UpgradeIndicatorUIView::OnEnable() {
    // SetButtons calls this directly as well, so the guard prevents a double subscription.
    if (listening)
        return;
    listening = true;
    if (ButtonBehaviourUI* top = topButton.Get())
        top->OnDelayedClick().Add(this, &UpgradeIndicatorUIView::HandleTop);
    if (ButtonBehaviourUI* bottom = bottomButton.Get())
        bottom->OnDelayedClick().Add(this, &UpgradeIndicatorUIView::HandleBottom);
}

void UpgradeIndicatorUIView::OnDisable() {
    if (!listening)
        return;
    listening = false;
    if (ButtonBehaviourUI* top = topButton.Get())
        top->OnDelayedClick().Remove(this, &UpgradeIndicatorUIView::HandleTop);
    if (ButtonBehaviourUI* bottom = bottomButton.Get())
        bottom->OnDelayedClick().Remove(this, &UpgradeIndicatorUIView::HandleBottom);
}

void UpgradeIndicatorUIView::Show() {
    GetGameObject()->SetActive(true);
}

void UpgradeIndicatorUIView::Hide() {
    GetGameObject()->SetActive(false);
}

// Acts on the arrow's own object, apart from Show and Hide, which switch the object that holds the
// view.
void UpgradeIndicatorUIView::SetTopButtonActive(bool active) {
    if (ButtonBehaviourUI* top = topButton.Get())
        top->GetGameObject()->SetActive(active);
}

void UpgradeIndicatorUIView::SetBottomButtonActive(bool active) {
    if (ButtonBehaviourUI* bottom = bottomButton.Get())
        bottom->GetGameObject()->SetActive(active);
}
