/*
 * Passes the model's show and hide events on to the view from construction until Dispose. Each
 * handler first checks that the view is alive.
 */
#include "service/helpers/PlayerHelperManagerController.h"

PlayerHelperManagerController::PlayerHelperManagerController(IPlayerHelperManagerModel& model,
                                                             IPlayerHelperManagerView& view)
    : model(model), view(view) {
    // The shared life record can be read even after the view is destroyed. A view that is not an
    // engine object leaves it empty and counts as alive.
    if (const auto* object = dynamic_cast<const Engine::Object*>(&view))
        viewLife = object->Life();
    model.OnDisplayHelper().Add(this, &PlayerHelperManagerController::HandleDisplayHelper);
    model.OnHideHelper().Add(this, &PlayerHelperManagerController::HandleHideHelper);
    listening = true;
}

PlayerHelperManagerController::~PlayerHelperManagerController() {
    Dispose();
}

void PlayerHelperManagerController::Dispose() {
    // A repeated call, such as the destructor's after an explicit Dispose, must not touch the
    // model, which may be gone by then.
    if (!listening)
        return;
    listening = false;
    model.OnDisplayHelper().Remove(this, &PlayerHelperManagerController::HandleDisplayHelper);
    model.OnHideHelper().Remove(this, &PlayerHelperManagerController::HandleHideHelper);
}

void PlayerHelperManagerController::HandleDisplayHelper(Engine::Vector3 position) {
    if (ViewAlive())
        view.DisplayHelper(position);
}

void PlayerHelperManagerController::HandleHideHelper() {
    if (ViewAlive())
        view.HideHelper();
}
