#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The animal that customers of one colour wear.
struct CustomerVisualDatabaseEntry {
    MatchColor color = MatchColor::Neutral;
    /// The resource path of the animal model's template.
    std::string model;

    MatchColor Color() const { return color; }

    VELMORA_JSON_RECORD(CustomerVisualDatabaseEntry, color, model)
};
