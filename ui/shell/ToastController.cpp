#include "ui/shell/ToastController.h"

#include "ui/shell/IToastModel.h"
#include "ui/shell/ToastView.h"

ToastController::ToastController(IToastModel& model, ToastView& view) : model(model), view(&view) {
    model.OnShowLocalizedMessage().Add(this, &ToastController::HandleShowLocalizedMessage);
}

ToastController::~ToastController() {
    Dispose();
}

void ToastController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnShowLocalizedMessage().Remove(this, &ToastController::HandleShowLocalizedMessage);
}

void ToastController::HandleShowLocalizedMessage(const Engine::Vector3& position, const std::string& term) {
    // The view goes with the HUD; a message raised while the HUD is being torn down is dropped.
    if (ToastView* toast = view.Get())
        toast->Show(position, term);
}
