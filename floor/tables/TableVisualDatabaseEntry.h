#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The table furniture of one colour.
struct TableVisualDatabaseEntry {
    MatchColor color = MatchColor::Neutral;
    /// The resource path of the furniture's template (a TableEvolutionsView with its chairs in order).
    std::string tableTemplate;

    MatchColor Color() const { return color; }

    VELMORA_JSON_RECORD_FIELDS(TableVisualDatabaseEntry, VELMORA_JSON_FIELD(color),
                               VELMORA_JSON_FIELD_NAMED(tableTemplate, "template"))
};
