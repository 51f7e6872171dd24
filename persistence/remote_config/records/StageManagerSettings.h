#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// What a stage's goal counts.
enum class StageGoalType : std::int32_t { ServeCustomer = 0, CollectMoney = 1 };

/// The kind of a stage's limit.
enum class StageConstraintType : std::int32_t { None = -1, CustomersSpawned = 0, TimeDuration = 1 };

/// A stage's goal: its type and the star thresholds, the first being the one needed to win.
struct StageGoalSettings {
    StageGoalType Type = StageGoalType::ServeCustomer;
    std::vector<int> Values;

    VELMORA_JSON_RECORD_FIELDS(StageGoalSettings, VELMORA_JSON_FIELD_NAMED(Type, "type"),
                               VELMORA_JSON_FIELD_NAMED(Values, "values"))
    bool operator==(const StageGoalSettings&) const = default;
};

/// A stage's limit: a stage with a `StageTime` is a time stage whose `ClientAmount` caps the groups;
/// otherwise `ClientAmount` groups are played.
struct StageConstraintSettings {
    /// Seconds of a time stage; 0 for a customer stage.
    int StageTime = 0;
    /// Customer groups allowed to enter.
    int ClientAmount = 0;

    /// The kind of limit this constraint makes.
    StageConstraintType ConstraintType() const {
        return StageTime != 0 ? StageConstraintType::TimeDuration : StageConstraintType::CustomersSpawned;
    }

    VELMORA_JSON_RECORD_FIELDS(StageConstraintSettings, VELMORA_JSON_FIELD_NAMED(StageTime, "stageTime"),
                               VELMORA_JSON_FIELD_NAMED(ClientAmount, "clientAmount"))
    bool operator==(const StageConstraintSettings&) const = default;
};

/// One table of a stage's layout; entry i describes table i.
struct TableStageSettings {
    /// Seats, 0 to 4; 0 leaves the table unbuilt.
    int Size = 0;
    MatchColor Color = MatchColor::Neutral;

    VELMORA_JSON_RECORD_FIELDS(TableStageSettings, VELMORA_JSON_FIELD_NAMED(Size, "size"),
                               VELMORA_JSON_FIELD_NAMED(Color, "color"))
    bool operator==(const TableStageSettings&) const = default;
};

/// One stage of the path; its index in the list is its id.
struct StageSettings {
    /// The id in the configuration; the game uses the index instead.
    int StageId = 0;
    StageGoalSettings Goal;
    StageConstraintSettings Constraint;
    /// The wave pool of the map that the spawner uses.
    int DifficultyIndex = 0;
    /// How many of the map's dishes are on the menu.
    int AvailableDishes = 0;
    /// How many of the map's counter products are on the counter.
    int Appliances = 0;
    std::vector<TableStageSettings> Tables;

    VELMORA_JSON_RECORD_FIELDS(StageSettings, VELMORA_JSON_FIELD_NAMED(StageId, "stageId"),
                               VELMORA_JSON_FIELD_NAMED(Goal, "goal"),
                               VELMORA_JSON_FIELD_NAMED(Constraint, "constraint"),
                               VELMORA_JSON_FIELD_NAMED(DifficultyIndex, "difficultyIndex"),
                               VELMORA_JSON_FIELD_NAMED(AvailableDishes, "availableDishes"),
                               VELMORA_JSON_FIELD_NAMED(Appliances, "appliances"),
                               VELMORA_JSON_FIELD_NAMED(Tables, "tables"))
    bool operator==(const StageSettings&) const = default;
};

/// Settings shared by all stages.
struct GeneralSettings {
    /// Seconds the objective banner stays before gameplay starts.
    float StageObjectiveDisplayTime = 0;

    VELMORA_JSON_RECORD_FIELDS(GeneralSettings, VELMORA_JSON_FIELD_NAMED(StageObjectiveDisplayTime,
                                                                         "stageObjectiveDisplayTime"))
    bool operator==(const GeneralSettings&) const = default;
};

/// The stage path (remote key "stageSettings").
struct StageManagerSettings {
    std::vector<StageSettings> Stages;
    GeneralSettings General;

    VELMORA_JSON_RECORD_FIELDS(StageManagerSettings, VELMORA_JSON_FIELD_NAMED(Stages, "levels"),
                               VELMORA_JSON_FIELD_NAMED(General, "generalSettings"))
    bool operator==(const StageManagerSettings&) const = default;
};

VELMORA_JSON_EXTERN(StageManagerSettings);
VELMORA_JSON_EXTERN(std::optional<StageManagerSettings>);
