/*
 * Passes the button's delayed clicks on while enabled, with `listening` true just while a handler
 * is attached.
 */
#include "monetization/shop/screen/ShopBottomBarView.h"

#include "ui/controls/ButtonBehaviourUI.h"

void ShopBottomBarView::SetButton(ButtonBehaviourUI* value) {
    // Read before OnDisable clears it. The old button is detached before the swap, since
    // afterwards it could no longer be reached.
    const bool wasListening = listening;
    OnDisable();
    button = value;
    if (wasListening || IsActiveAndEnabled())
        OnEnable();
}

void ShopBottomBarView::OnEnable() {
    if (listening)
        return;
    if (ButtonBehaviourUI* target = button.Get()) {
        listening = true;
        target->OnDelayedClick().Add(this, &ShopBottomBarView::HandleClick);
    }
}

void ShopBottomBarView::OnDisable() {
    if (!listening)
        return;
    listening = false;
    if (ButtonBehaviourUI* target = button.Get())
        target->OnDelayedClick().Remove(this, &ShopBottomBarView::HandleClick);
}
