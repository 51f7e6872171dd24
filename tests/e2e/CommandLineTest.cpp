// The executable's flags and exit codes, as the README promises them.

#include <gtest/gtest.h>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

// One command line and how it must end. Exit code 0 is a normal finish, 2 a rejected argument and
// 1 a resource folder that does not exist.
struct FlagCase {
    const char* name;
    std::vector<std::string> args;  // after --headless --data-dir <fresh> --resources <repo>
    int exitCode;
    const char* printed;  // a text stdout or stderr must hold
};

class CommandLineTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(CommandLineTest, ExitsWithTheDocumentedCode) {
    const FlagCase& c = GetParam();
    Testing::TempFolder data;
    E2e::GameRun run = E2e::RunHeadless(data.Path(), c.args);
    // A run that hung stops the test here, since its exit code and output would say little about
    // the flag.
    ASSERT_FALSE(run.timedOut) << run.All();
    EXPECT_EQ(run.exitCode, c.exitCode) << run.All();
    EXPECT_NE(run.All().find(c.printed), std::string::npos) << "expected \"" << c.printed << "\" in:\n"
                                                            << run.All();
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. MissingResources relies on its --resources coming after the one the harness passes,
// and StartTimeOutOfRange has the right shape but a month 13.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineTest,
    ::testing::Values(
        FlagCase{"Version", {"--version"}, 0, "velmora "}, FlagCase{"Help", {"--help"}, 0, "Usage: velmora"},
        FlagCase{"UnknownFlag", {"--fly"}, 2, "unknown option '--fly'"},
        FlagCase{"FramesNotANumber", {"--frames", "many"}, 2, "--frames needs a whole number"},
        FlagCase{"MissingValue", {"--seed"}, 2, "--seed needs a value"},
        FlagCase{"BadLogLevel", {"--log-level", "loud"}, 2, "unknown log level"},
        FlagCase{
            "StartTimeNotATime", {"--start-time", "tomorrow"}, 2, "--start-time needs a UTC ISO 8601 time"},
        FlagCase{
            "StartTimeOutOfRange", {"--start-time", "2026-13-01T00:00:00Z"}, 2, "got '2026-13-01T00:00:00Z'"},
        FlagCase{"MissingResources", {"--resources", "/nonexistent/velmora"}, 1, "resource folder not found"},
        FlagCase{"Frames", {"--frames", "30"}, 0, "quit after 30 frames"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLineRunTest, ScreenshotWritesAPng) {
    Testing::TempFolder data;
    auto shot = data.Path() / "shot.png";
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "20", "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    std::string bytes = Testing::ReadFile(shot);
    // A PNG file opens with an eight-byte signature whose bytes 1 to 3 spell PNG; byte 0 is not a
    // letter, so the comparison skips it. The size check goes first because substr throws when its
    // start lies past the end.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

}  // namespace
