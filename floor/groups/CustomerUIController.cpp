/*
 * Connects a group model's events to its heart: countdown updates become a fill ratio, timer
 * changes and reactions set visibility, and seating the group destroys the heart. Dispose ends the
 * listening, while Destroy also removes the view.
 */
#include "floor/groups/CustomerUIController.h"

CustomerUIController::CustomerUIController(ICustomerGroupModel& model, ICustomerGroupView& view,
                                           ICustomerGroupUIView& uiView)
    : model(model), uiView(uiView), uiViewLife(uiView) {
    model.OnCooldownUpdate().Add(this, &CustomerUIController::HandleCooldownUpdate);
    model.OnReaction().Add(this, &CustomerUIController::HandleReaction);
    model.OnTimerActiveChange().Add(this, &CustomerUIController::HandleTimerActiveChange);
    model.OnTableAssigned().Add(this, &CustomerUIController::HandleTableAssigned);
    uiView.SetFill(1);
    // Events report later changes only, so the current timer state is copied once here.
    uiView.SetTimerActive(model.TimerActive());
    uiView.SetAnchor(view.UIPivot());
}

void CustomerUIController::Dispose() {
    // Makes a repeated call harmless, which is needed because Destroy and the destructor both call
    // this.
    if (!subscribed)
        return;
    subscribed = false;
    model.OnCooldownUpdate().Remove(this, &CustomerUIController::HandleCooldownUpdate);
    model.OnReaction().Remove(this, &CustomerUIController::HandleReaction);
    model.OnTimerActiveChange().Remove(this, &CustomerUIController::HandleTimerActiveChange);
    model.OnTableAssigned().Remove(this, &CustomerUIController::HandleTableAssigned);
}

void CustomerUIController::Destroy() {
    Dispose();
    if (destroyed)
        return;
    destroyed = true;
    // The scene may already have destroyed the heart, and the plain reference can't tell.
    if (uiViewLife.Alive())
        uiView.Dispose();
}

void CustomerUIController::HandleCooldownUpdate(float remaining, float total) {
    // A total of zero gives an empty heart instead of a division by zero; 30 of 40 gives 0.75.
    if (Live())
        uiView.SetFill(total > 0 ? remaining / total : 0);
}

void CustomerUIController::HandleReaction(ICustomerGroupModel&, CustomerReaction) {
    if (Live())
        uiView.SetTimerActive(false);
}

void CustomerUIController::HandleTimerActiveChange(bool active) {
    if (Live())
        uiView.SetTimerActive(active);
}

void CustomerUIController::HandleTableAssigned(ICustomerGroupModel&) {
    if (Live())
        Destroy();
}
