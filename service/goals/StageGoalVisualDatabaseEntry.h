/*
 * Pairs a goal type with the sprite shown for it, as a JSON record that StagesVisualDatabase
 * searches by type.
 */
#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// The icon of one goal type.
struct StageGoalVisualDatabaseEntry {
    StageGoalType goalType{};
    /// The sprite.
    std::string icon;

    StageGoalType Type() const { return goalType; }
    const std::string& Icon() const { return icon; }

    VELMORA_JSON_RECORD(StageGoalVisualDatabaseEntry, goalType, icon)
};
