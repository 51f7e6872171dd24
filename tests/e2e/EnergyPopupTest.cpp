// The energy counter of the saga map as a player's machine runs it across local midnight: the start's
// regeneration, the day's restart of the video count and the popup a tap on the counter opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

// The saga map has opened and its fade has lifted by then.
constexpr int kTapFrame = 300;

/// Every analytics event the run recorded, as one text.
std::string RecordedEvents(const std::filesystem::path& dataDir) {
    std::string all;
    const std::filesystem::path folder = dataDir / "analytics";
    if (!std::filesystem::exists(folder))
        return all;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

class EnergyPopupTest : public ::testing::Test {
protected:
    /// A player past the first stages with 3 of 25 energy, the day's five videos watched, whose last point
    /// came at 23:50 Berlin time on 14 January.
    void SetUp() override {
        data.Write("remote-config.json", R"({"energySettings": {"timePerEnergy": 300, "energyPerGain": 1,
            "energyCostType": 1, "rechargeCostType": 2, "maximumEnergy": 25, "stagePlayCost": 5,
            "ftueStage": 0, "rewardedVideoRecharge": 10, "rewardedVideoLimit": 5, "energyHCCost": 20,
            "energyHCAmount": 25, "hcCostMultiplier": 1.5}})");
        nlohmann::ordered_json save = nlohmann::ordered_json::parse(Testing::TutorialsDoneSaveJson());
        save["model"]["playerModel"]["energy"] = {{"energy", 3},
                                                  {"lastRechargeTime", "2026-01-14T22:50:00Z"},
                                                  {"dailyWatchedRewardedVideos", 5},
                                                  {"lastDailyRestartTime", "2026-01-14T22:50:00Z"}};
        Testing::SetHighestStage(save, 1);
        E2e::PlantedSave::Plant(data.Path(), save.dump());
    }
    /// Runs from the UTC start, taps the energy counter, and answers the saved energy.
    nlohmann::json RunFrom(const std::string& start) {
        const std::filesystem::path input = data.Path() / "taps.json";
        std::ofstream(input) << R"([{"type": "tap", "frame": )" << kTapFrame
                             << R"(, "target": "EnergyView"}])";
        E2e::RunOptions options;
        options.env["TZ"] = "Europe/Berlin";
        run = E2e::RunHeadless(
            data.Path(),
            {"--frames", std::to_string(kTapFrame + 60), "--start-time", start, "--input", input.string()},
            options);
        EXPECT_EQ(run.exitCode, 0) << run.All();
        EXPECT_EQ(run.err.find("no active scene object named 'EnergyView'"), std::string::npos) << run.err;
        return nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path())))
            .at("model")
            .at("playerModel")
            .at("energy");
    }

    Testing::TempFolder data;
    E2e::GameRun run;
};

TEST_F(EnergyPopupTest, AfterLocalMidnightTheStartRegeneratesRestartsTheVideosAndTheCounterOffersEnergy) {
    const nlohmann::json energy = RunFrom("2026-01-14T23:30:00Z");  // 00:30 in Berlin
    EXPECT_EQ(energy.at("energy"), 11) << "eight periods of 300 s since 23:50";
    EXPECT_EQ(energy.at("lastRechargeTime"), "2026-01-14T23:30:00Z");
    // A count of 0 is the record's default, which the save leaves out.
    EXPECT_EQ(energy.value("dailyWatchedRewardedVideos", 0), 0) << "a new local day";
    const std::string events = RecordedEvents(data.Path());
    EXPECT_NE(events.find("screen_OutEnergyPopup"), std::string::npos) << events;
    EXPECT_NE(events.find("popup_get_energy"), std::string::npos) << events;
    EXPECT_NE(run.All().find("OutEnergyPopup opens the get-energy layout"), std::string::npos) << run.All();
}

TEST_F(EnergyPopupTest, BeforeMidnightTheSameEveningTheCounterSaysNoMoreVideosToday) {
    const nlohmann::json energy = RunFrom("2026-01-14T22:55:00Z");  // 23:55 in Berlin
    EXPECT_EQ(energy.at("energy"), 4);
    EXPECT_EQ(energy.value("dailyWatchedRewardedVideos", 0), 5);
    const std::string events = RecordedEvents(data.Path());
    EXPECT_NE(events.find("screen_OutEnergyPopup"), std::string::npos) << events;
    EXPECT_EQ(events.find("popup_get_energy"), std::string::npos) << events;
    EXPECT_NE(run.All().find("OutEnergyPopup opens the no-more-videos layout"), std::string::npos)
        << run.All();
}

}  // namespace
