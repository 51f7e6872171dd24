#pragma once

#include <cstdint>
#include <optional>
#include "foundation/json/JsonRecord.h"

/// What the rate-us trigger value is compared with.
enum class RateUsTriggerType : std::int32_t { Restaurant = 0, Stage = 1 };

/// Tuning of the rate-us flow (remote key "rateUsSettings").
struct RateUsSettings {
    bool Enabled = false;
    /// Priority among the saga map popups.
    int Priority = 0;
    RateUsTriggerType TriggerType = RateUsTriggerType::Restaurant;
    /// The 0-based restaurant or stage index that must be reached.
    int TriggerValue = 0;

    VELMORA_JSON_RECORD_FIELDS(RateUsSettings, VELMORA_JSON_FIELD_NAMED(Enabled, "enabled"),
                               VELMORA_JSON_FIELD_NAMED(Priority, "priority"),
                               VELMORA_JSON_FIELD_NAMED(TriggerType, "triggerType"),
                               VELMORA_JSON_FIELD_NAMED(TriggerValue, "triggerValue"))
    bool operator==(const RateUsSettings&) const = default;
};

VELMORA_JSON_EXTERN(RateUsSettings);
VELMORA_JSON_EXTERN(std::optional<RateUsSettings>);
