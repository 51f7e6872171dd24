// A save that lacks one of its top-level records (an old or hand-edited file) still starts: the missing
// record starts afresh with a warning naming it, the map is played, the run quits cleanly, and every
// other record of the save is written back as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

struct MissingRecord {
    const char* name;
    const char* key;  // the record left out of the planted save
    bool asNull;      // written as null rather than left out
};

void PrintTo(const MissingRecord& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> Records{"playerModel", "analyticsModel", "gameSessionData",
                                       "gameContextsData"};

class MissingSaveRecordTest : public ::testing::TestWithParam<MissingRecord> {};

TEST_P(MissingSaveRecordTest, StartsTheRecordAfreshWithAWarningAndKeepsTheRestOfTheSave) {
    const MissingRecord& c = GetParam();
    Testing::TempFolder data;
    nlohmann::json planted = nlohmann::json::parse(E2e::PlantedSave::Json());
    // A completed achievement marks the session record, which holds nothing else of its own; it is planted
    // under the key of an earlier build, which the game carries over to the current one.
    planted["model"]["gameSessionData"]["achievementData"]["completedAchievements"] = {7};
    nlohmann::json damaged = planted;
    if (c.asNull)
        damaged["model"][c.key] = nullptr;
    else
        damaged["model"].erase(c.key);
    E2e::PlantedSave::Plant(data.Path(), damaged.dump());

    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "300"});

    ASSERT_FALSE(run.timedOut) << run.All();
    EXPECT_EQ(run.exitCode, 0) << run.All();
    EXPECT_NE(run.All().find(std::string("The save has no \"") + c.key + "\" record"), std::string::npos)
        << run.All();
    EXPECT_NE(run.out.find("scene loaded: Map0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quit after"), std::string::npos) << run.out;
    EXPECT_EQ(run.All().find("Initialization stopped"), std::string::npos) << run.All();
    EXPECT_EQ(run.All().find("Exception"), std::string::npos) << run.All();

    const nlohmann::json saved = nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path())));
    const nlohmann::json& model = saved.at("model");
    EXPECT_EQ(model.at("id"), E2e::PlantedSave::Id);
    ASSERT_TRUE(model.contains(c.key)) << model.dump();
    EXPECT_TRUE(model.at(c.key).is_object()) << model.at(c.key).dump();
    // The records the save did hold come back with what the planted file held.
    if (std::string(c.key) != "playerModel") {
        EXPECT_EQ(model.at("playerModel").at("hardCurrency").at("current"), E2e::PlantedSave::Gems);
    }
    if (std::string(c.key) != "analyticsModel") {
        // The planted file is of an earlier build: its creation time moves to the current key.
        EXPECT_EQ(model.at("analyticsModel").at("firstPlayTimeUtcBinary"),
                  planted.at("model").at("analyticsModel").at("creationTime"));
    }
    if (std::string(c.key) != "gameSessionData") {
        EXPECT_EQ(model.at("gameSessionData").at("achievementData").at("completedAchievementIds"),
                  nlohmann::json({7}))
            << model.at("gameSessionData").dump();
    }
    ASSERT_TRUE(model.at("gameContextsData").is_array());
    ASSERT_FALSE(model.at("gameContextsData").empty());
    EXPECT_EQ(model.at("gameContextsData").front().at("key"), 0);
    for (const std::string& record : Records)
        EXPECT_TRUE(model.contains(record)) << record << " is missing from " << model.dump();
}

INSTANTIATE_TEST_SUITE_P(Records, MissingSaveRecordTest,
                         ::testing::Values(MissingRecord{"NoSessionRecord", "gameSessionData", false},
                                           MissingRecord{"NullSessionRecord", "gameSessionData", true},
                                           MissingRecord{"NoPlayerRecord", "playerModel", false},
                                           MissingRecord{"NoAnalyticsRecord", "analyticsModel", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
