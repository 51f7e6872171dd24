/*
 * Rebuilds the dynamic tutorial steps of an older save, read from its raw JSON, as a flat list of
 * named steps in the model's session record.
 */
#include "persistence/migrations/Version_0_20_0.h"

#include <utility>
#include <vector>

#include "persistence/migrations/MigrationInfo.h"
#include "persistence/migrations/MigrationTutorialData.h"
#include "persistence/migrations/SaveJsonPath.h"

namespace Migration {

using Quorvane::Persistence::MigrationInfo;

std::unique_ptr<Quorvane::Persistence::IMigrationInfo> Version_0_20_0::Migrate(const std::string& saveJson,
                                                                               GameSaveData& model) {
    auto info = std::make_unique<MigrationInfo>(version);

    const Quorvane::Json::Value json = Quorvane::Json::Parse(saveJson);
    const Quorvane::Json::Value* tutorial = FindSavePath(json, {"model", "gameSessionData", "tutorial"});
    if (tutorial == nullptr)
        return info;
    auto old = Quorvane::Json::FromJson<MigrationTutorialData>(*tutorial);
    if (!old.Dynamic || old.Dynamic->Steps.empty())
        return info;

    std::vector<TutorialStepData> steps;
    steps.reserve(old.Dynamic->Steps.size());
    // Order is kept and Substep is dropped: step id 2 with Completed true becomes
    // "DishInteraction" and true.
    for (const auto& step : old.Dynamic->Steps)
        steps.emplace_back(ToString(step.StepId), step.Completed);
    // Created only when absent, so stage progress that Version_0_16_0 may have placed in the
    // session just before survives.
    if (!model.GameSessionData)
        model.GameSessionData = std::make_unique<::GameSessionData>();
    model.GameSessionData->Tutorial = std::make_unique<TutorialData>(std::move(steps));
    return info;
}

}  // namespace Migration
