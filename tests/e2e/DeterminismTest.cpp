// Headless runs repeat exactly: the same seed, flags and input give the same output and the same save,
// however many runs share the machine.

#include <gtest/gtest.h>

#include <thread>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

// One run's result, written by that run's thread alone; save stays empty unless the run exited
// with 0.
struct Outcome {
    E2e::GameRun run;
    std::string save;
};

TEST(DeterminismTest, RunsWithTheSameSeedRepeatExactlyEvenSideBySide) {
    // Enough runs at once to load the machine, so that thread timing would show if it mattered.
    constexpr int kRuns = 16;
    Testing::TempFolder root;
    const auto input = root.Write("input.json", R"([
        {"type": "tap", "frame": 250, "target": "SettingsButton"},
        {"type": "tap", "frame": 280, "target": "SettingsButton"},
        {"type": "back", "frame": 300},
        {"type": "tap", "frame": 330, "target": "RejectButton"}
    ])");
    // Sized before the threads start, so nothing reallocates and each thread writes its own
    // element without a lock.
    std::vector<Outcome> outcomes(kRuns);
    std::vector<std::thread> runs;
    for (int i = 0; i < kRuns; ++i) {
        // The index is captured by value because the loop goes on changing it; the references stay
        // valid as every thread is joined below.
        runs.emplace_back([&, i] {
            auto data = root.Path() / ("run" + std::to_string(i));
            std::filesystem::create_directories(data);
            outcomes[i].run =
                E2e::RunHeadless(data, {"--seed", "7", "--frames", "400", "--input", input.string()});
            // A failed run may have left no save, and an exception escaping a thread's function
            // would terminate the whole test process.
            if (outcomes[i].run.exitCode == 0)
                outcomes[i].save = E2e::DecryptSave(data / "GameSaves" / "ActiveSave.json");
        });
    }
    // Joined before the first ASSERT, which returns from the test on failure: destroying a thread
    // that is still joinable calls std::terminate.
    for (auto& t : runs)
        t.join();

    ASSERT_EQ(outcomes[0].run.exitCode, 0) << outcomes[0].run.All();
    // Without this, sixteen empty saves would compare equal and pass.
    ASSERT_FALSE(outcomes[0].save.empty());
    for (int i = 1; i < kRuns; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        ASSERT_EQ(outcomes[i].run.exitCode, 0) << outcomes[i].run.All();
        EXPECT_EQ(outcomes[i].run.out, outcomes[0].run.out);
        EXPECT_EQ(outcomes[i].run.err, outcomes[0].run.err);
        EXPECT_EQ(outcomes[i].save, outcomes[0].save);
    }
}

TEST(DeterminismTest, AnotherSeedGivesTheSaveAnotherId) {
    Testing::TempFolder root;
    std::string ids[2];
    for (int i = 0; i < 2; ++i) {
        auto data = root.Path() / ("seed" + std::to_string(i));
        std::filesystem::create_directories(data);
        E2e::GameRun run = E2e::RunHeadless(data, {"--seed", std::to_string(100 + i), "--frames", "120"});
        ASSERT_EQ(run.exitCode, 0) << run.All();
        std::string save = E2e::DecryptSave(data / "GameSaves" / "ActiveSave.json");
        // Compares just 40 characters from the "id" key on; if the key is absent, substr throws on
        // npos and the test fails.
        ids[i] = save.substr(save.find("\"id\""), 40);
    }
    EXPECT_NE(ids[0], ids[1]);
}

}  // namespace
