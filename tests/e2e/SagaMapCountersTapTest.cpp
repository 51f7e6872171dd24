// The saga map's counters tapped as a player's finger taps them in the real executable.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

TEST(SagaMapCountersTapTest, ATapOnTheGemCounterOpensTheShop) {
    Testing::TempFolder data;
    Testing::PlantTutorialsDoneSave(data.Path());
    const std::filesystem::path input = data.Path() / "taps.json";
    // The temporary stream closes at the end of this statement, so the taps are fully on disk
    // before the game starts.
    std::ofstream(input) << R"([{"type": "tap", "frame": 300, "target": "HardCurrencyWallet"}])";
    // The tap comes at frame 300, which leaves 30 frames for the shop to open and its event to be
    // logged.
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "330", "--input", input.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(run.err.find("no active scene object named 'HardCurrencyWallet'"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Sending event iap_shop_open"), std::string::npos) << run.err;
}

}  // namespace
