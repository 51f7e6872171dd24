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

/// The save's JSON text (the game reads a plain text save as well as an encrypted one).
inline std::string TutorialsDoneSaveJson() {
    std::ifstream in(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote" /
                     "tutorial-settings.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto settings = Quorvane::Json::Deserialize<TutorialSettings>(text.str());
    Quorvane::Persistence::GameSaveFile<GameSaveData> file;
    file.Model()->UpdateVersion(SemanticVersion(Engine::Application::version()));
    for (const TutorialStepSettings& step : settings.StepSettings())
        file.Model()->GameSessionData->Tutorial->Steps.emplace_back(step.Step(), true);
    return Quorvane::Persistence::JsonTextWriter::Write(file);
}

/// Writes a save's JSON text as the data folder's save.
inline void PlantSaveJson(const std::filesystem::path& dataDir, const std::string& json) {
    std::filesystem::create_directories(dataDir / "GameSaves");
    std::ofstream(dataDir / "GameSaves" / "ActiveSave.json") << json;
}

/// Writes it as the data folder's save.
inline void PlantTutorialsDoneSave(const std::filesystem::path& dataDir) {
    PlantSaveJson(dataDir, TutorialsDoneSaveJson());
}

}  // namespace Testing
