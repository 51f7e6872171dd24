/*
 * Links the pause model and the overlay in both directions: pause changes switch the view, and the
 * end of the view's animation is reported back to the model. The constructor subscribes and
 * Dispose unsubscribes, so both references must stay valid until then.
 */
#include "common/shell/PauseHandlerController.h"

#include "common/shell/IPauseHandlerModel.h"
#include "common/shell/IPauseHandlerView.h"

PauseHandlerController::PauseHandlerController(IPauseHandlerModel& model, IPauseHandlerView& view)
    : model(model), view(view) {
    model.OnPauseChange().Add(this, &PauseHandlerController::HandlePauseChange);
    view.OnReadyToShowContent().Add(this, &PauseHandlerController::HandleReadyToShowContent);
    view.SetActive(false);
}

PauseHandlerController::~PauseHandlerController() {
    Dispose();
}

void PauseHandlerController::HandlePauseChange(bool paused) {
    // The model clears this flag before it announces an unpause, so the call that hides the
    // overlay gets past this check.
    if (model.ReadyToShowContent())
        return;
    // Activation comes first because PlayAnimation ignores an inactive object.
    view.SetActive(paused);
    if (paused)
        view.PlayAnimation(model.FastPause() ? "PauseFast" : "Pause");
}

void PauseHandlerController::HandleReadyToShowContent() {
    model.SetReadyToShowContent();
}

void PauseHandlerController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    view.SetActive(false);
    model.OnPauseChange().Remove(this, &PauseHandlerController::HandlePauseChange);
    view.OnReadyToShowContent().Remove(this, &PauseHandlerController::HandleReadyToShowContent);
}
