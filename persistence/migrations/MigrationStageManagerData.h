#pragma once

#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/StageManagerData.h"

namespace Migration {

/// The stage progress as saves before 0.16.0 kept it, in the first map's record.
struct MigrationStageManagerData {
    std::vector<StageData> Stages;
    int HighestStage = 0;

    VELMORA_JSON_RECORD(MigrationStageManagerData, Stages, HighestStage)
};

}  // namespace Migration
