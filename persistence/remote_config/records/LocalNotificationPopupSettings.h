#pragma once

#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"

/// Tuning of the reminder opt-in popup (remote key "localNotificationPopupSettings").
class LocalNotificationPopupSettings : public IRemoteConfigurable<LocalNotificationPopupSettings> {
public:
    LocalNotificationPopupSettings() = default;
    LocalNotificationPopupSettings(bool enabled, int priority, int triggerValue)
        : enabled(enabled), priority(priority), triggerValue(triggerValue) {}

    bool Enabled() const { return enabled; }
    /// Priority among competing popups; higher wins.
    int Priority() const { return priority; }
    /// The popup is offered only while the current energy is strictly below this value.
    int TriggerValue() const { return triggerValue; }

    VELMORA_JSON_RECORD_FIELDS(LocalNotificationPopupSettings, VELMORA_JSON_FIELD_NAMED(enabled, "enabled"),
                               VELMORA_JSON_FIELD_NAMED(priority, "priority"),
                               VELMORA_JSON_FIELD_NAMED(triggerValue, "triggerValue"))
    bool operator==(const LocalNotificationPopupSettings& other) const {
        return std::tie(enabled, priority, triggerValue) ==
               std::tie(other.enabled, other.priority, other.triggerValue);
    }

private:
    bool enabled = false;
    int priority = 0;
    int triggerValue = 0;
};

VELMORA_JSON_EXTERN(LocalNotificationPopupSettings);
VELMORA_JSON_EXTERN(std::optional<LocalNotificationPopupSettings>);
