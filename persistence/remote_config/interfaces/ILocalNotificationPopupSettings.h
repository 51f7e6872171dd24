#pragma once

#include "persistence/remote_config/records/LocalNotificationPopupSettings.h"

/// Tuning of the reminder opt-in popup.
class ILocalNotificationPopupSettings {
public:
    virtual ~ILocalNotificationPopupSettings() = default;
    /// Whether the popup is offered at all.
    virtual bool Enabled() const = 0;
    /// Priority among competing popups; higher wins.
    virtual int Priority() const = 0;
    /// The popup is offered only while the energy is below this value.
    virtual int TriggerValue() const = 0;
};
