/*
 * Reads the stage progress of an older save from its raw JSON, converts it through the old record
 * type and places it in the model's session record. A missing piece on the way ends the run early
 * with the model untouched, while a value of the wrong shape throws. The report carries just the
 * version, whether or not anything moved.
 */
#include "persistence/migrations/Version_0_16_0.h"

#include <utility>

#include "foundation/core/Exceptions.h"
#include "persistence/migrations/MigrationInfo.h"
#include "persistence/migrations/MigrationStageManagerData.h"
#include "persistence/migrations/SaveJsonPath.h"

namespace Migration {

using Quorvane::Persistence::MigrationInfo;

std::unique_ptr<Quorvane::Persistence::IMigrationInfo> Version_0_16_0::Migrate(const std::string& saveJson,
                                                                               GameSaveData& model) {
    auto info = std::make_unique<MigrationInfo>(version);
    // A 0.4.9 save stops here before its text is parsed; a 0.5.0 save goes on.
    if (model.Version() < MinimumVersion)
        return info;

    const Quorvane::Json::Value json = Quorvane::Json::Parse(saveJson);
    const Quorvane::Json::Value* contexts = FindSavePath(json, {"model", "gameContextsData"});
    if (contexts == nullptr)
        return info;
    if (!contexts->is_array())
        throw Quorvane::FormatException("The save's value at $.model.gameContextsData is not an array.");
    if (contexts->empty())
        return info;
    // front() needs an element, hence the empty check above. Stages in later contexts are not
    // looked at.
    const Quorvane::Json::Value* stages = FindSavePath(contexts->front(), {"value", "mapData", "stages"});
    if (stages == nullptr)
        return info;

    auto old = Quorvane::Json::FromJson<MigrationStageManagerData>(*stages);
    if (!model.GameSessionData)
        model.GameSessionData = std::make_unique<::GameSessionData>();
    // Replaces any stage data the session already holds.
    model.GameSessionData->StageManagerData =
        std::make_unique<StageManagerData>(std::move(old.Stages), old.HighestStage);
    return info;
}

}  // namespace Migration
