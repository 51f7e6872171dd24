#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/stages/IGeneralSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageConstraintSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageGoalSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageSettings.h"
#include "persistence/remote_config/interfaces/stages/ITableStageSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// What a stage's goal counts.
enum class StageGoalType : std::int32_t { ServeCustomer = 0, CollectMoney = 1 };

/// The kind of a stage's limit.
enum class StageConstraintType : std::int32_t { None = -1, CustomersSpawned = 0, TimeDuration = 1 };

/// A stage's goal: its type and the star thresholds, the first being the one needed to win.
class StageGoalSettings : public IStageGoalSettings {
public:
    StageGoalSettings() = default;
    StageGoalSettings(StageGoalType type, std::vector<int> values) : type(type), values(std::move(values)) {}

    StageGoalType Type() const override { return type; }
    const std::vector<int>& Values() const override { return values; }

    VELMORA_JSON_RECORD_FIELDS(StageGoalSettings, VELMORA_JSON_FIELD_NAMED(type, "type"),
                               VELMORA_JSON_FIELD_NAMED(values, "values"))
    bool operator==(const StageGoalSettings& other) const {
        return std::tie(type, values) == std::tie(other.type, other.values);
    }

private:
    StageGoalType type = StageGoalType::ServeCustomer;
    std::vector<int> values;
};

/// A stage's limit: a stage with a `StageTime` is a time stage whose `ClientAmount` caps the groups;
/// otherwise `ClientAmount` groups are played.
class StageConstraintSettings : public IStageConstraintSettings {
public:
    StageConstraintSettings() = default;
    StageConstraintSettings(int stageTime, int clientAmount)
        : stageTime(stageTime), clientAmount(clientAmount) {}

    /// Seconds of a time stage; 0 for a customer stage.
    int StageTime() const override { return stageTime; }
    /// Customer groups allowed to enter.
    int ClientAmount() const override { return clientAmount; }
    /// The kind of limit this constraint makes.
    StageConstraintType ConstraintType() const {
        return stageTime != 0 ? StageConstraintType::TimeDuration : StageConstraintType::CustomersSpawned;
    }

    VELMORA_JSON_RECORD_FIELDS(StageConstraintSettings, VELMORA_JSON_FIELD_NAMED(stageTime, "stageTime"),
                               VELMORA_JSON_FIELD_NAMED(clientAmount, "clientAmount"))
    bool operator==(const StageConstraintSettings& other) const {
        return std::tie(stageTime, clientAmount) == std::tie(other.stageTime, other.clientAmount);
    }

private:
    int stageTime = 0;
    int clientAmount = 0;
};

/// One table of a stage's layout; entry i describes table i.
class TableStageSettings : public ITableStageSettings {
public:
    TableStageSettings() = default;
    TableStageSettings(int size, MatchColor color) : size(size), color(color) {}

    /// Seats, 0 to 4; 0 leaves the table unbuilt.
    int Size() const override { return size; }
    MatchColor Color() const override { return color; }

    VELMORA_JSON_RECORD_FIELDS(TableStageSettings, VELMORA_JSON_FIELD_NAMED(size, "size"),
                               VELMORA_JSON_FIELD_NAMED(color, "color"))
    bool operator==(const TableStageSettings& other) const {
        return std::tie(size, color) == std::tie(other.size, other.color);
    }

private:
    int size = 0;
    MatchColor color = MatchColor::Neutral;
};

/// One stage of the path; its index in the list is its id.
class StageSettings : public IStageSettings {
public:
    StageSettings() = default;
    StageSettings(int stageId, StageGoalSettings goal, StageConstraintSettings constraint,
                  int difficultyIndex, int availableDishes, int appliances,
                  std::vector<TableStageSettings> tables)
        : stageId(stageId),
          goal(std::move(goal)),
          constraint(std::move(constraint)),
          difficultyIndex(difficultyIndex),
          availableDishes(availableDishes),
          appliances(appliances),
          tables(std::move(tables)) {}

    /// The id in the configuration; the game uses the index instead.
    int StageId() const { return stageId; }
    const StageGoalSettings& Goal() const override { return goal; }
    const StageConstraintSettings& Constraint() const override { return constraint; }
    /// The wave pool of the map that the spawner uses.
    int DifficultyIndex() const override { return difficultyIndex; }
    /// How many of the map's dishes are on the menu.
    int AvailableDishes() const override { return availableDishes; }
    /// How many of the map's counter products are on the counter.
    int Appliances() const override { return appliances; }
    const std::vector<TableStageSettings>& Tables() const override { return tables; }
    std::string GetDump() const override;

    VELMORA_JSON_RECORD_FIELDS(StageSettings, VELMORA_JSON_FIELD_NAMED(stageId, "stageId"),
                               VELMORA_JSON_FIELD_NAMED(goal, "goal"),
                               VELMORA_JSON_FIELD_NAMED(constraint, "constraint"),
                               VELMORA_JSON_FIELD_NAMED(difficultyIndex, "difficultyIndex"),
                               VELMORA_JSON_FIELD_NAMED(availableDishes, "availableDishes"),
                               VELMORA_JSON_FIELD_NAMED(appliances, "appliances"),
                               VELMORA_JSON_FIELD_NAMED(tables, "tables"))
    bool operator==(const StageSettings& other) const {
        return std::tie(stageId, goal, constraint, difficultyIndex, availableDishes, appliances, tables) ==
               std::tie(other.stageId, other.goal, other.constraint, other.difficultyIndex,
                        other.availableDishes, other.appliances, other.tables);
    }

private:
    int stageId = 0;
    StageGoalSettings goal;
    StageConstraintSettings constraint;
    int difficultyIndex = 0;
    int availableDishes = 0;
    int appliances = 0;
    std::vector<TableStageSettings> tables;
};

/// Settings shared by all stages.
class GeneralSettings : public IGeneralSettings {
public:
    GeneralSettings() = default;
    explicit GeneralSettings(float stageObjectiveDisplayTime)
        : stageObjectiveDisplayTime(stageObjectiveDisplayTime) {}

    /// Seconds the objective banner stays before gameplay starts.
    float StageObjectiveDisplayTime() const override { return stageObjectiveDisplayTime; }

    VELMORA_JSON_RECORD_FIELDS(GeneralSettings, VELMORA_JSON_FIELD_NAMED(stageObjectiveDisplayTime,
                                                                         "stageObjectiveDisplayTime"))
    bool operator==(const GeneralSettings& other) const {
        return stageObjectiveDisplayTime == other.stageObjectiveDisplayTime;
    }

private:
    float stageObjectiveDisplayTime = 0;
};

/// The stage path (remote key "stageSettings").
class StageManagerSettings {
public:
    StageManagerSettings() = default;
    StageManagerSettings(std::vector<StageSettings> stages, GeneralSettings general)
        : stages(std::move(stages)), general(std::move(general)) {}

    const std::vector<StageSettings>& Stages() const { return stages; }
    const GeneralSettings& General() const { return general; }

    VELMORA_JSON_RECORD_FIELDS(StageManagerSettings, VELMORA_JSON_FIELD_NAMED(stages, "levels"),
                               VELMORA_JSON_FIELD_NAMED(general, "generalSettings"))
    bool operator==(const StageManagerSettings& other) const {
        return std::tie(stages, general) == std::tie(other.stages, other.general);
    }

private:
    std::vector<StageSettings> stages;
    GeneralSettings general;
};

VELMORA_JSON_EXTERN(StageManagerSettings);
VELMORA_JSON_EXTERN(std::optional<StageManagerSettings>);
