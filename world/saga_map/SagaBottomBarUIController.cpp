/*
 * Slides the shop bar only when its state changes; the state is kept even when there is no view to
 * animate.
 */
#include "world/saga_map/SagaBottomBarUIController.h"

#include "world/saga_map/SagaBottomBarUIView.h"

void SagaBottomBarUIController::Hide() {
    if (hidden)
        return;
    if (view != nullptr)
        view->Play(SagaBottomBarUIView::SLIDE_OUT);
    hidden = true;
}

void SagaBottomBarUIController::Show() {
    if (!hidden)
        return;
    if (view != nullptr)
        view->Play(SagaBottomBarUIView::SLIDE_IN);
    hidden = false;
}
