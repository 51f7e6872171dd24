// Every way a run can end takes the quit path: the save is flushed, and the exit code tells whether
// anything went wrong.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

// The name serves as the test's suffix, its printed parameter and the text expected in the quit
// message, so it must match what the game prints.
struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class QuitSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(QuitSignalTest, ASignalQuitsThroughTheQuitPathAndTheSaveHoldsTheRun) {
    Testing::TempFolder data;
    // Plain JSON, which the game reads as it is and only ever writes encrypted: a flush shows.
    const std::string planted = E2e::PlantedSave::Json();
    Testing::WriteFile(E2e::PlantedSave::File(data.Path()), planted);
    E2e::RunOptions options;
    options.signal = GetParam().signal;
    // The signal waits for the map's line and then one second more, so it reaches a game that is
    // already running its map.
    options.signalAfterPrinted = "scene loaded: Map0";
    options.signalAfter = std::chrono::seconds(1);
    options.timeout = std::chrono::seconds(120);

    // No --frames is passed, so the run has no frame limit and the signal has to end it; the
    // timeout catches a quit that hangs.
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {}, options);

    ASSERT_FALSE(run.timedOut) << run.All();
    EXPECT_EQ(run.exitCode, 0) << run.All();
    EXPECT_NE(run.err.find(std::string("Quitting on signal ") + GetParam().name), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Application Quitting"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("quit after"), std::string::npos) << run.out;
    const std::string saved = Testing::ReadFile(E2e::PlantedSave::File(data.Path()));
    // This check is needed beside the next one: HoldsThePlayer also accepts plain JSON, so an
    // untouched planted file would pass it.
    EXPECT_NE(saved, planted) << "the quit did not write the save";
    std::string why;
    EXPECT_TRUE(E2e::PlantedSave::HoldsThePlayer(saved, why)) << why;
}

// The signal's name becomes the suffix of each test, which must be unique and made of characters
// gtest allows.
INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return info.param.name; });

TEST(QuitPathTest, AFailedScreenshotExitsWithAnErrorAfterTheSaveIsWritten) {
    Testing::TempFolder data;
    // The "missing" folder is not created in the fresh data folder, which makes the screenshot's
    // path unwritable.
    E2e::GameRun run = E2e::RunHeadless(
        data.Path(), {"--frames", "200", "--screenshot", (data.Path() / "missing" / "shot.png").string()});
    ASSERT_FALSE(run.timedOut) << run.All();
    EXPECT_EQ(run.exitCode, 1) << run.All();
    EXPECT_NE(run.err.find("fatal error: the screenshot could not be written"), std::string::npos) << run.err;
    // No save was planted here, so the one read back comes from this run, despite its exit code of
    // 1.
    const std::string json = E2e::DecryptSave(E2e::PlantedSave::File(data.Path()));
    EXPECT_NE(json.find("\"version\":\"0.1.0\""), std::string::npos) << json;
}

}  // namespace
