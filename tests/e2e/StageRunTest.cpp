// Stages as the headless executable plays them with nobody tapping, told by the lines it prints; the
// player has done the tutorials.

#include <gtest/gtest.h>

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

TEST(StageRunTest, UntouchedTheFirstStageStartsIsLostAndStartsAgain) {
    Testing::TempFolder data;
    Testing::PlantTutorialsDoneSave(data.Path());
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "6000"});
    ASSERT_FALSE(run.timedOut) << run.All();
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const std::vector<std::string> lines = StageLines(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "stage 0 started");
    EXPECT_EQ(lines[1], "stage 0 ended lost: 0 stars, 0 coins");
    EXPECT_EQ(lines[2], "stage 0 started");
}

}  // namespace
