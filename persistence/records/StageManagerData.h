#pragma once

#include <utility>
#include <vector>

#include "foundation/json/JsonRecord.h"

/// One saved stage of the stage path. The stage play feature owns its state beyond what is here.
struct StageData {
    /// The stage's index on the path.
    int Id = 0;
    /// How far the stage has come (a new first stage starts at 1).
    int Progress = 0;

    VELMORA_JSON_RECORD(StageData, Id, Progress)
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

    VELMORA_JSON_RECORD(StageManagerData, Stages, HighestStage)
};
