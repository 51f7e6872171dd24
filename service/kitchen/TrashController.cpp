/*
 * Passes the bin's place to the trash model and forwards each tap with the waiter's point,
 * skipping both once the bin object is gone.
 */
#include "service/kitchen/TrashController.h"

TrashController::TrashController(ITrashModel& model, TrashView& view) : model(model), view(&view) {
    view.OnClick().Add(this, &TrashController::HandleClick);
    listening = true;
}

TrashController::~TrashController() {
    Dispose();
}

void TrashController::Initialize() {
    if (auto* bin = view.Get())
        model.SetupPosition(bin->Position());
}

// The flag lets the destructor call this again after an explicit Dispose without effect.
void TrashController::Dispose() {
    if (!listening)
        return;
    listening = false;
    if (auto* bin = view.Get())
        bin->OnClick().Remove(this, &TrashController::HandleClick);
}

void TrashController::HandleClick() {
    if (auto* bin = view.Get())
        model.Interact(bin->WaiterPosition());
}
