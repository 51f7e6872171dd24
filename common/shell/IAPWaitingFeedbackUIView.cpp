/*
 * Turns the whole object on or off, keeping no visibility state of its own.
 */
#include "common/shell/IAPWaitingFeedbackUIView.h"

#include "engine/scene/GameObject.h"

void IAPWaitingFeedbackUIView::Show() {
    GetGameObject()->SetActive(true);
}

void IAPWaitingFeedbackUIView::Hide() {
    GetGameObject()->SetActive(false);
}
