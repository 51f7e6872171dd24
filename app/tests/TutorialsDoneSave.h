#pragma once

// The save a new player gets, with every configured tutorial step completed: the starting point of the
// cases that play the game without its first-launch tutorial.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "foundation/json/Json.h"
#include "persistence/GameSaveFile.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/records/TutorialSettings.h"

namespace Testing {

/// The save's JSON text (the game reads a plain text save as well as an encrypted one), with the
/// tutorial steps of the resource folder `resources`.
inline std::string TutorialsDoneSaveJson(const std::filesystem::path& resources) {
    std::ifstream in(resources / "Settings" / "Remote" / "tutorial-settings.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto settings = Quorvane::Json::Deserialize<TutorialSettings>(text.str());
    Quorvane::Persistence::GameSaveFile<GameSaveData> file;
    file.Model()->UpdateVersion(SemanticVersion(Engine::Application::version()));
    for (const TutorialStepSettings& step : settings.StepSettings())
        file.Model()->GameSessionData->Tutorial->Steps.emplace_back(step.Step(), true);
    return Quorvane::Persistence::JsonTextWriter::Write(file);
}

#ifdef VELMORA_RESOURCES_DIR
/// The save's JSON text, with the repository's tutorial steps.
inline std::string TutorialsDoneSaveJson() {
    return TutorialsDoneSaveJson(VELMORA_RESOURCES_DIR);
}
#endif

/// Sets the save's highest stage reached, with the stage entries the game holds for a player who got
/// there without stars: the stages up to it, the first unlocked and the others locked.
template <class JsonValue>
void SetHighestStage(JsonValue& save, int highestStage) {
    auto& stages = save["model"]["gameSessionData"]["stageManagerData"];
    stages["highestStage"] = highestStage;
    auto& list = stages["stages"];
    if (!list.is_array())
        list = JsonValue::array();
    for (int id = static_cast<int>(list.size()); id <= highestStage; ++id)
        list.push_back(JsonValue{{"id", id}, {"progress", id == 0 ? 1 : 0}, {"tries", 0}, {"stars", 0}});
}

/// Writes a save's JSON text as the data folder's save.
inline void PlantSaveJson(const std::filesystem::path& dataDir, const std::string& json) {
    std::filesystem::create_directories(dataDir / "GameSaves");
    std::ofstream(dataDir / "GameSaves" / "ActiveSave.json") << json;
}

#ifdef VELMORA_RESOURCES_DIR
/// Writes it as the data folder's save.
inline void PlantTutorialsDoneSave(const std::filesystem::path& dataDir) {
    PlantSaveJson(dataDir, TutorialsDoneSaveJson());
}
#endif

}  // namespace Testing
