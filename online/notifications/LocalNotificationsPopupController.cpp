/*
 * Wires the popup's model and view to each other in both directions. A click on a button reaches
 * the model as an answer, the model raises its close event, and that event comes back here to
 * close the view. The model is held by reference and must outlive the controller, while the view
 * is held weakly and may go first.
 */
#include "online/notifications/LocalNotificationsPopupController.h"

LocalNotificationsPopupController::LocalNotificationsPopupController(ILocalNotificationPopupModel& model,
                                                                     LocalNotificationsPopup& popup)
    : model(model), popup(&popup) {}

void LocalNotificationsPopupController::Initialize() {
    LocalNotificationsPopup* view = popup.Get();
    // When the view is gone nothing is subscribed and the flag stays false. The flag also prevents
    // double handlers, which would answer the model twice for one click.
    if (view == nullptr || subscribed)
        return;
    subscribed = true;
    view->SetPriority(model.Priority());
    model.OnOpenPopup().Add(this, &LocalNotificationsPopupController::Open);
    model.OnClosePopup().Add(this, &LocalNotificationsPopupController::Close);
    view->OnNoButtonClicked().Add(this, &LocalNotificationsPopupController::Deny);
    view->OnYesButtonClicked().Add(this, &LocalNotificationsPopupController::Accept);
}

void LocalNotificationsPopupController::Open() {
    if (LocalNotificationsPopup* view = popup.Get())
        view->Open();
}

void LocalNotificationsPopupController::Close() {
    if (LocalNotificationsPopup* view = popup.Get())
        view->Close();
}

void LocalNotificationsPopupController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnOpenPopup().Remove(this, &LocalNotificationsPopupController::Open);
    model.OnClosePopup().Remove(this, &LocalNotificationsPopupController::Close);
    // The model's handlers are removed in any case, but the view's events exist only as long as
    // the view does.
    if (LocalNotificationsPopup* view = popup.Get()) {
        view->OnNoButtonClicked().Remove(this, &LocalNotificationsPopupController::Deny);
        view->OnYesButtonClicked().Remove(this, &LocalNotificationsPopupController::Accept);
    }
}
