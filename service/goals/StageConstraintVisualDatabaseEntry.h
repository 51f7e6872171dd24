/*
 * Pairs a limit type with the sprite shown for it, as a JSON record that StagesVisualDatabase
 * searches by type.
 */
#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// The icon of one limit type.
struct StageConstraintVisualDatabaseEntry {
    // Value-initialised, so a fresh entry holds the enum's zero value rather than garbage.
    StageConstraintType constraintType{};
    /// The sprite.
    std::string icon;

    StageConstraintType Type() const { return constraintType; }
    const std::string& Icon() const { return icon; }

    VELMORA_JSON_RECORD(StageConstraintVisualDatabaseEntry, constraintType, icon)
};
