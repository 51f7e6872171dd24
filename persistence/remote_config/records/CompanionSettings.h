#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"

/// Typing of the tutorial narrator (remote key "companionSettings").
struct CompanionSettings {
    /// Seconds between the start of a line and its first letter.
    float InitialDelay = 0;
    /// Letters per second while typing.
    float TypeSpeed = 0;

    VELMORA_JSON_RECORD_FIELDS(CompanionSettings, VELMORA_JSON_FIELD_NAMED(InitialDelay, "initialDelay"),
                               VELMORA_JSON_FIELD_NAMED(TypeSpeed, "typeSpeed"))
    bool operator==(const CompanionSettings&) const = default;
};

VELMORA_JSON_EXTERN(CompanionSettings);
VELMORA_JSON_EXTERN(std::optional<CompanionSettings>);
