// Taps, keys and drags played into the real executable through --input, checked by what the process does.

#include <gtest/gtest.h>

#include <regex>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

// The loading screen is gone by frame 184 of a headless run and the black fade over the game has lifted by
// frame 240; scripts start acting then.
constexpr int kPlayable = 240;

/// The number N of the "quit after N frames" line, or -1.
int QuitFrame(const std::string& out) {
    std::smatch match;
    static const std::regex line("quit after ([0-9]+) frames");
    return std::regex_search(out, match, line) ? std::stoi(match[1]) : -1;
}

class TapTest : public ::testing::Test {
protected:
    E2e::GameRun Play(const std::string& script, int frames, const std::vector<std::string>& more = {}) {
        auto input = data.Write("input.json", script);
        std::vector<std::string> args{"--frames", std::to_string(frames), "--input", input.string()};
        args.insert(args.end(), more.begin(), more.end());
        return E2e::RunHeadless(data.Path(), args);
    }
    static std::string At(int frame) { return std::to_string(frame); }

    Testing::TempFolder data;
};

TEST_F(TapTest, LeaveOnTheCloseGamePromptQuitsThroughTheQuitPathAndFlushesTheSave) {
    E2e::GameRun run =
        Play(R"([{"type": "back", "frame": )" + At(kPlayable) + R"(}, {"type": "tap", "frame": )" +
                 At(kPlayable + 40) + R"(, "target": "AcceptButton"}])",
             5000);
    ASSERT_EQ(run.exitCode, 0) << run.All();
    const int quit = QuitFrame(run.out);
    EXPECT_GT(quit, kPlayable);
    EXPECT_LT(quit, kPlayable + 60) << "the tap on Leave did not end the game";
    EXPECT_NE(run.err.find("Application Quitting"), std::string::npos);
    EXPECT_NE(run.err.find("Persistence.Flush"), std::string::npos);
    const std::string save = E2e::DecryptSave(data.Path() / "GameSaves" / "ActiveSave.json");
    EXPECT_NE(save.find("\"model\""), std::string::npos) << save;
}

TEST_F(TapTest, StayClosesThePromptAndTheGameGoesOn) {
    // After Stay, Leave is no longer on screen: tapping it is refused and the run lasts its frames.
    E2e::GameRun run =
        Play(R"([{"type": "back", "frame": )" + At(kPlayable) + R"(}, {"type": "tap", "frame": )" +
                 At(kPlayable + 40) + R"(, "target": "RejectButton"}, {"type": "tap", "frame": )" +
                 At(kPlayable + 80) + R"(, "target": "AcceptButton"}])",
             kPlayable + 120);
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(QuitFrame(run.out), kPlayable + 120);
    EXPECT_NE(run.err.find("event 2: no active scene object named 'AcceptButton'"), std::string::npos)
        << run.err;
}

TEST_F(TapTest, TheBackKeyTwiceOpensAndClosesThePrompt) {
    E2e::GameRun run =
        Play(R"([{"type": "back", "frame": )" + At(kPlayable) + R"(}, {"type": "back", "frame": )" +
                 At(kPlayable + 30) + R"(}, {"type": "tap", "frame": )" + At(kPlayable + 60) +
                 R"(, "target": "AcceptButton"}])",
             kPlayable + 100);
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(QuitFrame(run.out), kPlayable + 100);
    EXPECT_NE(run.err.find("no active scene object named 'AcceptButton'"), std::string::npos) << run.err;
}

TEST_F(TapTest, TheSettingsButtonOfTheTopBarReachesItsController) {
    E2e::GameRun run =
        Play(R"([{"type": "tap", "frame": )" + At(kPlayable) + R"(, "target": "SettingsButton"}])",
             kPlayable + 30);
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_NE(run.err.find("SettingsUIController.Enable"), std::string::npos) << run.err;
}

TEST_F(TapTest, ATapOnEmptyFloorOrATapBeforeLoadingDoesNothingHarmful) {
    E2e::GameRun run = Play(R"([{"type": "tap", "frame": 10, "x": 270, "y": 480},
                               {"type": "tap", "frame": )" +
                                At(kPlayable) + R"(, "x": 20, "y": 20}])",
                            kPlayable + 30);
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(run.err.find("[Exception]"), std::string::npos) << run.err;
}

TEST_F(TapTest, ADragOverTheRestaurantLeavesItsFittedCameraWhereItIs) {
    // The restaurant camera is fitted to the floor and takes no drag (only the saga map's does): the last
    // frame after a drag is the frame without one. Both runs first start the stage from the saga map.
    const std::string start = R"({"type": "tap", "frame": )" + At(kPlayable + 10) +
                              R"(, "target": "SagaStage_0"}, {"type": "tap", "frame": )" +
                              At(kPlayable + 40) + R"(, "target": "PlayButton"})";
    constexpr int kInStage = kPlayable + 100;
    const std::string drag = "[" + start + R"(, {"type": "drag", "frame": )" + At(kInStage) +
                             R"(, "from": {"x": 270, "y": 300}, "to": {"x": 120, "y": 700}, "frames": 20}])";
    auto shotWith = data.Path() / "with.png";
    auto shotWithout = data.Path() / "without.png";
    E2e::GameRun withDrag = Play(drag, kInStage + 60, {"--screenshot", shotWith.string()});
    ASSERT_EQ(withDrag.exitCode, 0) << withDrag.All();
    ASSERT_NE(withDrag.out.find("stage 0 started"), std::string::npos) << withDrag.All();
    const auto otherData = data.Path() / "without-drag";
    std::filesystem::create_directories(otherData);
    const auto startOnly = data.Write("start.json", "[" + start + "]");
    E2e::GameRun withoutDrag = E2e::RunHeadless(
        otherData,
        {"--frames", At(kInStage + 60), "--input", startOnly.string(), "--screenshot", shotWithout.string()});
    ASSERT_EQ(withoutDrag.exitCode, 0) << withoutDrag.All();
    const std::string with = Testing::ReadFile(shotWith), without = Testing::ReadFile(shotWithout);
    ASSERT_FALSE(with.empty());
    EXPECT_TRUE(with == without) << "the drag changed the picture";
}

}  // namespace
