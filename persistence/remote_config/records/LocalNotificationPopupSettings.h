#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"

/// Tuning of the reminder opt-in popup (remote key "localNotificationPopupSettings").
struct LocalNotificationPopupSettings {
    bool Enabled = false;
    /// Priority among competing popups; higher wins.
    int Priority = 0;
    /// The popup is offered only while the current energy is strictly below this value.
    int TriggerValue = 0;

    VELMORA_JSON_RECORD_FIELDS(LocalNotificationPopupSettings, VELMORA_JSON_FIELD_NAMED(Enabled, "enabled"),
                               VELMORA_JSON_FIELD_NAMED(Priority, "priority"),
                               VELMORA_JSON_FIELD_NAMED(TriggerValue, "triggerValue"))
    bool operator==(const LocalNotificationPopupSettings&) const = default;
};

VELMORA_JSON_EXTERN(LocalNotificationPopupSettings);
VELMORA_JSON_EXTERN(std::optional<LocalNotificationPopupSettings>);
