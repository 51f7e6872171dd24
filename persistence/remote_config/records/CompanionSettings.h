#pragma once

#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"

/// Typing of the tutorial narrator (remote key "companionSettings").
class CompanionSettings {
public:
    CompanionSettings() = default;
    CompanionSettings(float initialDelay, float typeSpeed)
        : initialDelay(initialDelay), typeSpeed(typeSpeed) {}

    /// Seconds between the start of a line and its first letter.
    float InitialDelay() const { return initialDelay; }
    /// Letters per second while typing.
    float TypeSpeed() const { return typeSpeed; }

    VELMORA_JSON_RECORD_FIELDS(CompanionSettings, VELMORA_JSON_FIELD_NAMED(initialDelay, "initialDelay"),
                               VELMORA_JSON_FIELD_NAMED(typeSpeed, "typeSpeed"))
    bool operator==(const CompanionSettings& other) const {
        return std::tie(initialDelay, typeSpeed) == std::tie(other.initialDelay, other.typeSpeed);
    }

private:
    float initialDelay = 0;
    float typeSpeed = 0;
};

VELMORA_JSON_EXTERN(CompanionSettings);
VELMORA_JSON_EXTERN(std::optional<CompanionSettings>);
