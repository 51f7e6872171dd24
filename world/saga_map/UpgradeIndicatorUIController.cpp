/*
 * Connects the arrow model to the arrow view in both directions: the model's findings switch the
 * arrows, and the arrows' clicks ask the model to move the camera. Nothing is connected until
 * Initialize, and Dispose undoes it. The view is held weakly and checked at each use, so it may
 * vanish first; the model has to outlive the controller.
 */
#include "world/saga_map/UpgradeIndicatorUIController.h"

#include "world/saga_map/IUpgradeIndicatorUIModel.h"
#include "world/saga_map/UpgradeIndicatorUIView.h"

UpgradeIndicatorUIController::UpgradeIndicatorUIController(IUpgradeIndicatorUIModel& model,
                                                           UpgradeIndicatorUIView* view)
    : model(model), view(view) {}

UpgradeIndicatorUIController::~UpgradeIndicatorUIController() {
    Dispose();
}

void UpgradeIndicatorUIController::Initialize() {
    // A second call would add each handler twice, and one tap would then start two camera moves.
    if (subscribed)
        return;
    subscribed = true;
    // The model's own Initialize raises false for both arrows, so subscribing before that call is
    // what gets them hidden at the start.
    model.OnActiveTopIndicator().Add(this, &UpgradeIndicatorUIController::HandleTopActive);
    model.OnActiveBottomIndicator().Add(this, &UpgradeIndicatorUIController::HandleBottomActive);
    if (UpgradeIndicatorUIView* v = view.Get()) {
        v->OnTopButtonClicked().Add(this, &UpgradeIndicatorUIController::HandleTopClicked);
        v->OnBottomButtonClicked().Add(this, &UpgradeIndicatorUIController::HandleBottomClicked);
    }
}

void UpgradeIndicatorUIController::Show() {
    if (UpgradeIndicatorUIView* v = view.Get())
        v->Show();
}

void UpgradeIndicatorUIController::Hide() {
    if (UpgradeIndicatorUIView* v = view.Get())
        v->Hide();
}

void UpgradeIndicatorUIController::HandleTopActive(bool active) {
    if (UpgradeIndicatorUIView* v = view.Get())
        v->SetTopButtonActive(active);
}

void UpgradeIndicatorUIController::HandleBottomActive(bool active) {
    if (UpgradeIndicatorUIView* v = view.Get())
        v->SetBottomButtonActive(active);
}

void UpgradeIndicatorUIController::HandleTopClicked() {
    model.MoveCameraToTopUpgradeButton();
}

void UpgradeIndicatorUIController::HandleBottomClicked() {
    model.MoveCameraToBottomUpgradeButton();
}

void UpgradeIndicatorUIController::Dispose() {
    if (!subscribed)
        return;
    // Clearing the flag makes a later Initialize connect again, and turns the destructor's own
    // call into a no-op.
    subscribed = false;
    model.OnActiveTopIndicator().Remove(this, &UpgradeIndicatorUIController::HandleTopActive);
    model.OnActiveBottomIndicator().Remove(this, &UpgradeIndicatorUIController::HandleBottomActive);
    // A view that is already gone has taken its events with it, so there is nothing left to
    // remove.
    if (UpgradeIndicatorUIView* v = view.Get()) {
        v->OnTopButtonClicked().Remove(this, &UpgradeIndicatorUIController::HandleTopClicked);
        v->OnBottomButtonClicked().Remove(this, &UpgradeIndicatorUIController::HandleBottomClicked);
    }
}
