#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"

/// What the rate-us trigger value is compared with.
enum class RateUsTriggerType : std::int32_t { Restaurant = 0, Stage = 1 };

/// Tuning of the rate-us flow (remote key "rateUsSettings").
class RateUsSettings {
public:
    RateUsSettings() = default;
    RateUsSettings(bool enabled, int priority, RateUsTriggerType triggerType, int triggerValue)
        : enabled(enabled), priority(priority), triggerType(triggerType), triggerValue(triggerValue) {}

    bool Enabled() const { return enabled; }
    /// Priority among the saga map popups.
    int Priority() const { return priority; }
    RateUsTriggerType TriggerType() const { return triggerType; }
    /// The 0-based restaurant or stage index that must be reached.
    int TriggerValue() const { return triggerValue; }

    VELMORA_JSON_RECORD_FIELDS(RateUsSettings, VELMORA_JSON_FIELD_NAMED(enabled, "enabled"),
                               VELMORA_JSON_FIELD_NAMED(priority, "priority"),
                               VELMORA_JSON_FIELD_NAMED(triggerType, "triggerType"),
                               VELMORA_JSON_FIELD_NAMED(triggerValue, "triggerValue"))
    bool operator==(const RateUsSettings& other) const {
        return std::tie(enabled, priority, triggerType, triggerValue) ==
               std::tie(other.enabled, other.priority, other.triggerType, other.triggerValue);
    }

private:
    bool enabled = false;
    int priority = 0;
    RateUsTriggerType triggerType = RateUsTriggerType::Restaurant;
    int triggerValue = 0;
};

VELMORA_JSON_EXTERN(RateUsSettings);
VELMORA_JSON_EXTERN(std::optional<RateUsSettings>);
