/*
 * Subscribes to the opening event of each group member and closes the others when one opens. Null
 * entries are skipped throughout.
 */
#include "ui/shell/NonStackableUIController.h"

#include "ui/shell/INonStackableUI.h"

NonStackableUIController::NonStackableUIController(std::vector<INonStackableUI*> uis) : uis(std::move(uis)) {
    for (INonStackableUI* ui : this->uis) {
        if (ui != nullptr)
            ui->OnOpen().Add(this, &NonStackableUIController::HandleOpen);
    }
}

NonStackableUIController::~NonStackableUIController() {
    Dispose();
}

void NonStackableUIController::Dispose() {
    if (disposed)
        return;
    // The flag lets the destructor follow an explicit Dispose without touching the screens again.
    disposed = true;
    for (INonStackableUI* ui : uis) {
        if (ui != nullptr)
            ui->OnOpen().Remove(this, &NonStackableUIController::HandleOpen);
    }
}

void NonStackableUIController::HandleOpen(INonStackableUI* opened) {
    for (INonStackableUI* ui : uis) {
        if (ui != nullptr && ui != opened)
            ui->Close();
    }
}
