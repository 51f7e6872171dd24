#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"

namespace Migration {

/// The tutorial step ids of saves before 0.20.0, stored as numbers; their names become saved text.
enum class MigrationTutorialStepId : std::int32_t {
    Invalid = -1,
    BasicStage = 0,
    OrderInteraction = 1,
    DishInteraction = 2,
    Rewardinteraction = 3,
    Upgrading = 4,
    RestaurantObjective = 5,
    TableSize = 6,
    ServeReady = 7,
    ColorMatch = 8,
};

/// The name of an old step id; a number outside the list gives its decimal text.
std::string ToString(MigrationTutorialStepId id);

/// One step of the old dynamic tutorial.
struct MigrationTutorialStepData {
    MigrationTutorialStepId StepId = MigrationTutorialStepId::BasicStage;
    int Substep = 0;
    bool Completed = false;

    VELMORA_JSON_RECORD(MigrationTutorialStepData, StepId, Substep, Completed)
};

/// The active step of the old tutorial sequence, with its place in the sequence.
struct MigrationSequenceTutorialStepData : MigrationTutorialStepData {
    int StepIndex = 0;

    VELMORA_JSON_DERIVED_RECORD(MigrationSequenceTutorialStepData, MigrationTutorialStepData, StepIndex)
};

/// The old main tutorial sequence.
struct MigrationTutorialSequenceData {
    std::unique_ptr<MigrationSequenceTutorialStepData> ActiveStep;
    bool Completed = false;

    VELMORA_JSON_RECORD(MigrationTutorialSequenceData, ActiveStep, Completed)
};

/// The old dynamic tutorial steps.
struct MigrationTutorialDynamicData {
    std::vector<MigrationTutorialStepData> Steps;

    VELMORA_JSON_RECORD(MigrationTutorialDynamicData, Steps)
};

/// The tutorial state as saves before 0.20.0 kept it: a main sequence and dynamic steps.
struct MigrationTutorialData {
    std::unique_ptr<MigrationTutorialSequenceData> Main;
    std::unique_ptr<MigrationTutorialDynamicData> Dynamic;

    VELMORA_JSON_RECORD(MigrationTutorialData, Main, Dynamic)
};

}  // namespace Migration
