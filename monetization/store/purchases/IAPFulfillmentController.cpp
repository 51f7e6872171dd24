/*
 * Subscribes to the end of purchase processing and hides the overlay then. The attached flag makes
 * repeated calls of Attach or Detach harmless.
 */
#include "monetization/store/purchases/IAPFulfillmentController.h"

void IAPFulfillmentController::Attach() {
    if (attached)
        return;
    attached = true;
    model.OnOperationCompleted().Add(this, &IAPFulfillmentController::HideWaitingFeedback);
}

void IAPFulfillmentController::Detach() {
    if (!attached)
        return;
    attached = false;
    model.OnOperationCompleted().Remove(this, &IAPFulfillmentController::HideWaitingFeedback);
}

void IAPFulfillmentController::HideWaitingFeedback() {
    // Calling Value() on an overlay not yet created would create it just to hide it.
    if (waitingFeedback.IsValueCreated())
        waitingFeedback.Value().Hide();
}
