// Stages as the headless executable plays them when the player, who has done the tutorials, only starts
// them from the saga map, told by the lines it prints.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

/// The stage lines of a run, without their frame and time: "stage 0 started", "stage 0 ended lost: …".
std::vector<std::string> StageLines(const std::string& out) {
    static const std::regex line(R"(frame [0-9]+, t=[0-9.]+ s: (stage [0-9]+ [^\n]*))");
    std::vector<std::string> found;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

// The player's taps: on the frontier node of the saga map, the pre-stage popup's Play and the results' map
// button, over and over; a tap on what is not on screen is skipped. Nothing is tapped during a stage.
std::string StartingTaps() {
    std::string events = "[";
    const char* targets[] = {"SagaStage_0", "PlayButton", "MapButton"};
    for (int frame = 260, i = 0; frame < 6000; frame += 20, ++i) {
        events += std::string(i == 0 ? "" : ",") + R"({"type": "tap", "frame": )" + std::to_string(frame) +
                  R"(, "target": ")" + targets[i % 3] + "\"}";
    }
    return events + "]";
}

TEST(StageRunTest, StartedFromItsNodeTheFirstStageIsLostUntouchedAndStartsAgainFromTheMap) {
    Testing::TempFolder data;
    Testing::PlantTutorialsDoneSave(data.Path());
    const std::filesystem::path input = data.Path() / "taps.json";
    std::ofstream(input) << StartingTaps();
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "6000", "--input", input.string()});
    ASSERT_FALSE(run.timedOut) << run.All();
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const std::vector<std::string> lines = StageLines(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "stage 0 started");
    EXPECT_EQ(lines[1], "stage 0 ended lost: 0 stars, 0 coins");
    EXPECT_EQ(lines[2], "stage 0 started");
}

}  // namespace
