#pragma once

#include "foundation/core/IDisposable.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "online/notifications/LocalNotificationsPopup.h"

/// Joins the opt-in popup's model and view: the model opens and closes the view, the view's buttons
/// answer the model.
class LocalNotificationsPopupController final : public IDisposable {
public:
    LocalNotificationsPopupController(ILocalNotificationPopupModel& model, LocalNotificationsPopup& popup);
    ~LocalNotificationsPopupController() override { Dispose(); }
    /// Gives the view the model's priority, then subscribes; again only after Dispose.
    void Initialize();
    void Dispose() override;

private:
    void Open();
    void Close();
    void Deny() { model.DenyNotifications(); }
    void Accept() { model.AcceptNotifications(); }

    ILocalNotificationPopupModel& model;
    Engine::Weak<LocalNotificationsPopup> popup;
    bool subscribed = false;
};
