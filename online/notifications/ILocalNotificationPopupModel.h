#pragma once

#include "engine/core/Event.h"
#include "ui/shell/IPopupModel.h"

/// The reminder opt-in popup: offered, once a session, to a player with reminders off who finishes a
/// stage short of energy.
class ILocalNotificationPopupModel : public IPopupModel {
public:
    /// Raised when the popup manager opens the popup.
    virtual Engine::Event<>& OnOpenPopup() = 0;
    /// Raised when the player has answered.
    virtual Engine::Event<>& OnClosePopup() = 0;
    /// Whether the player answered in this session.
    virtual bool WasOpened() const = 0;
    virtual bool Enabled() const = 0;
    /// The popup is offered only while energy is strictly below this value.
    virtual int TriggerValue() const = 0;
    /// Starts watching the finished stages.
    virtual void Initialize() = 0;
    /// Switches reminders on, reports it and closes.
    virtual void AcceptNotifications() = 0;
    /// Switches reminders off, reports it and closes.
    virtual void DenyNotifications() = 0;
    virtual void Dispose() = 0;
};
