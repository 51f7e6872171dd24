/*
 * Relays the delayed clicks of two buttons as the popup's own events, from Awake until OnDestroy.
 * The buttons are held weakly, so one that is unset or already destroyed is skipped at both ends.
 */
#include "app/shell/CloseGamePopupUIView.h"

#include "ui/controls/ButtonBehaviourUI.h"

// Only stores the buttons; Awake subscribes to them, so they must be set before it runs.
void CloseGamePopupUIView::SetButtons(ButtonBehaviourUI* accept, ButtonBehaviourUI* reject) {
    acceptButton = accept;
    rejectButton = reject;
}

void CloseGamePopupUIView::Awake() {
    OverlayedCloseableUI::Awake();
    if (ButtonBehaviourUI* accept = acceptButton.Get())
        accept->OnDelayedClick().Add(this, &CloseGamePopupUIView::HandleAccept);
    if (ButtonBehaviourUI* reject = rejectButton.Get())
        reject->OnDelayedClick().Add(this, &CloseGamePopupUIView::HandleReject);
}

void CloseGamePopupUIView::OnDestroy() {
    if (ButtonBehaviourUI* accept = acceptButton.Get())
        accept->OnDelayedClick().Remove(this, &CloseGamePopupUIView::HandleAccept);
    if (ButtonBehaviourUI* reject = rejectButton.Get())
        reject->OnDelayedClick().Remove(this, &CloseGamePopupUIView::HandleReject);
    OverlayedCloseableUI::OnDestroy();
}
