/*
 * Wires the rate-us model and its popup together in both directions: the model's events open and
 * close the popup, and its buttons answer the model. The destructor disposes, so the model must
 * outlive this object, while the popup is held weakly and may go first.
 */
#include "settings/rate_us/RateUsController.h"

RateUsController::RateUsController(IRateUsModel& model, RateUsPopup& popup) : model(model), popup(&popup) {}

void RateUsController::Initialize() {
    RateUsPopup* view = popup.Get();
    // A second call must not add the handlers again, or one press would answer twice.
    if (view == nullptr || subscribed)
        return;
    subscribed = true;
    view->SetPriority(model.Priority());
    model.OnOpenPopup().Add(this, &RateUsController::Open);
    model.OnClosePopup().Add(this, &RateUsController::Close);
    view->OnNoButtonClicked().Add(this, &RateUsController::No);
    view->OnYesButtonClicked().Add(this, &RateUsController::Yes);
}

void RateUsController::Open(RateUsPopupType type) {
    if (RateUsPopup* view = popup.Get())
        view->Open(type);
}

void RateUsController::Close() {
    if (RateUsPopup* view = popup.Get())
        view->Close();
}

void RateUsController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnOpenPopup().Remove(this, &RateUsController::Open);
    model.OnClosePopup().Remove(this, &RateUsController::Close);
    if (RateUsPopup* view = popup.Get()) {
        view->OnNoButtonClicked().Remove(this, &RateUsController::No);
        view->OnYesButtonClicked().Remove(this, &RateUsController::Yes);
    }
}
