/*
 * Drives the rush overlay from three events of the combo model: the start of a boost switches it
 * on and plays the fade-in and the shake, the end of a boost plays the fade-out, and the start of
 * tracking switches it off.
 */
#include "service/combo/ComboScreenUIController.h"

ComboScreenUIController::ComboScreenUIController(IComboManagerModel& model, IComboScreenUIView& view)
    : model(model), view(view), viewGuard(view) {
    // These subscriptions name this object, so Dispose has to remove the same three before it
    // goes.
    model.OnBoostStarted().Add(this, &ComboScreenUIController::HandleBoostStarted);
    model.OnBoostEnded().Add(this, &ComboScreenUIController::HandleBoostEnded);
    model.OnStartTracking().Add(this, &ComboScreenUIController::HandleStartTracking);
}

ComboScreenUIController::~ComboScreenUIController() {
    Dispose();
}

void ComboScreenUIController::Dispose() {
    // The destructor calls Dispose again after an explicit call; the flag makes that second call
    // leave the model untouched.
    if (disposed)
        return;
    disposed = true;
    model.OnBoostStarted().Remove(this, &ComboScreenUIController::HandleBoostStarted);
    model.OnBoostEnded().Remove(this, &ComboScreenUIController::HandleBoostEnded);
    model.OnStartTracking().Remove(this, &ComboScreenUIController::HandleStartTracking);
}

void ComboScreenUIController::HandleBoostStarted() {
    if (!viewGuard.Alive())
        return;
    view.Activate();
    view.PlayFadeIn();
    view.PlayShake();
}

void ComboScreenUIController::HandleBoostEnded() {
    if (!viewGuard.Alive())
        return;
    // The overlay stays on while it fades out.
    view.PlayFadeOut();
}

void ComboScreenUIController::HandleStartTracking() {
    if (!viewGuard.Alive())
        return;
    view.Deactivate();
}
