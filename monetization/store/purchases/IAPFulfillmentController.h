/*
 * Ties the waiting overlay to the fulfilment model's completion event. Initialize starts the
 * subscription, and Dispose or the destructor ends it, whichever comes first. The overlay's holder
 * and the model are references and must outlive the controller.
 */
#pragma once

#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "foundation/lazy/ILazy.h"
#include "monetization/store/purchases/IIAPFulfillmentModel.h"

/// Hides the waiting overlay whenever a purchase's processing ends; never creates the overlay.
class IAPFulfillmentController {
public:
    IAPFulfillmentController(Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedback,
                             IIAPFulfillmentModel& model)
        : waitingFeedback(waitingFeedback), model(model) {}
    ~IAPFulfillmentController() { Detach(); }
    void Initialize() { Attach(); }
    void Attach();
    void Detach();
    void Dispose() { Detach(); }

private:
    void HideWaitingFeedback();

    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedback;
    IIAPFulfillmentModel& model;
    bool attached = false;
};
