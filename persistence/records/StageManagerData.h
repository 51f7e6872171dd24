#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/json/JsonConverter.h"
#include "foundation/json/JsonRecord.h"
#include "persistence/records/SaveRecordReading.h"
#include "persistence/records/StageProgress.h"

/// One saved stage of the stage path, changed in place by its stage model.
struct StageData {
    /// The stage's index on the path.
    int Id = 0;
    StageProgress Progress = StageProgress::Locked;
    /// How many times the stage was started.
    int Tries = 0;
    /// The best number of goals reached; may exceed the goals configured now, and is kept as saved.
    int Stars = 0;

    StageData() = default;
    /// A new entry: the first stage starts unlocked, the others locked.
    explicit StageData(int id)
        : Id(id), Progress(id == 0 ? StageProgress::Unlocked : StageProgress::Locked) {}
    StageData(int id, StageProgress progress, int tries, int stars)
        : Id(id), Progress(progress), Tries(tries), Stars(stars) {}

    VELMORA_JSON_RECORD(StageData, Id, Progress, Tries, Stars)
    bool operator==(const StageData&) const = default;
};

/// The saved stage progress of the session.
struct StageManagerData {
    std::vector<StageData> Stages;
    /// The highest stage index reached.
    int HighestStage = 0;

    StageManagerData() = default;
    StageManagerData(std::vector<StageData> stages, int highestStage)
        : Stages(std::move(stages)), HighestStage(highestStage) {}

    /// A record that contradicts itself is damaged, as one of the wrong type is: the highest stage reached
    /// is below zero, or a stage below it has no entry. Read on, the stage path would rebuild those
    /// entries as new and the next save would drop their stars.
    void OnDeserialized() const {
        if (HighestStage < 0) {
            throw Quorvane::Serialization::Json::JsonReadException(
                "the highest stage reached is " + std::to_string(HighestStage), ".highestStage");
        }
        if (static_cast<long long>(Stages.size()) < HighestStage) {
            throw Quorvane::Serialization::Json::JsonReadException(
                "the highest stage reached is " + std::to_string(HighestStage) +
                    " but the stage list holds " + std::to_string(Stages.size()) + " stages",
                ".stages");
        }
    }

    VELMORA_JSON_RECORD(StageManagerData, Stages, HighestStage)
};

template <>
struct Quorvane::Serialization::Json::JsonConverter<StageManagerData>
    : Quorvane::Persistence::SaveRecordReading<StageManagerData> {};
