// The progress records a normal run keeps although nothing offers quests or achievements yet: every map's
// quest progress and the session's completed achievements, each present and empty.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

TEST(ProgressRecordsTest, ANormalRunSavesEmptyQuestProgressForEveryMapAndNoCompletedAchievement) {
    Testing::TempFolder data;
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "300"});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const nlohmann::json model =
        nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path()))).at("model");

    EXPECT_EQ(model.at("gameSessionData").at("achievementData"),
              nlohmann::json::parse(R"({"completedAchievementIds": []})"));
    const nlohmann::json& maps = model.at("gameContextsData");
    ASSERT_FALSE(maps.empty());
    for (const nlohmann::json& map : maps) {
        EXPECT_EQ(map.at("value").at("mapData").at("quests"),
                  nlohmann::json::parse(R"({"claimedQuestsIds": [], "visibleQuestIds": [],
                                            "completedQuestsIds": [], "trackersData": []})"))
            << map.dump();
    }
}

}  // namespace
