// A frame-locked (headless) run: worker jobs and delays finish between frames, in a fixed order.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/WallClock.h"
#include "foundation/threading/TaskRunner.h"

using Quorvane::Threading::TaskRunner;

namespace {

// Each test gets frame-locked work on a simulated clock. Both are settings shared by the whole
// process, so TearDown has to undo them or later tests would run in this mode too.
class FrameLockedTaskRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::WallClock::Simulate(std::chrono::system_clock::time_point(std::chrono::hours(1000)));
        Engine::BackgroundWork::SetFrameLocked(true);
    }
    void TearDown() override {
        Engine::BackgroundWork::SetFrameLocked(false);
        Engine::WallClock::UseSystemClock();
        Engine::Runtime::Reset();
    }
    void Record(const std::string& step) {
        // Jobs may record from another thread than the one that reads the list, so both sides take
        // the lock and Steps hands out a copy.
        std::lock_guard lock(mutex);
        steps.push_back(step);
    }
    std::vector<std::string> Steps() {
        std::lock_guard lock(mutex);
        return steps;
    }

    std::mutex mutex;
    std::vector<std::string> steps;
};

TEST_F(FrameLockedTaskRunnerTest, JobsWaitForTheSettleAndThenRunOneAtATimeInTheirOrder) {
    TaskRunner runner(4);
    for (int i = 0; i < 6; ++i) {
        runner.Post([this, i, &runner] {
            Record("start " + std::to_string(i));
            // A job posted by a job runs in the same settle, after those queued before it.
            if (i == 0)
                runner.Post([this] { Record("nested"); });
            Record("end " + std::to_string(i));
        });
    }
    // Gives any worker thread real time to start a job too early, which would then show up in the
    // list.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(Steps().empty()) << "a job ran before the frame ended";

    Engine::BackgroundWork::Settle();
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back("start " + std::to_string(i));
        expected.push_back("end " + std::to_string(i));
    }
    expected.push_back("nested");
    EXPECT_EQ(Steps(), expected);
}

TEST_F(FrameLockedTaskRunnerTest, ADelayEndsAtTheFirstSettleAfterItsSimulatedTimeHasPassed) {
    TaskRunner runner(2);
    const auto start = Engine::WallClock::Now();
    auto delay = runner.Delay(std::chrono::milliseconds(100));
    auto previous = start;
    // The limit of 60 frames makes a delay that does not end fail the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 && !delay.IsCompleted(); ++frame) {
        // Read before the step, so after the loop it holds the time just before the frame whose
        // settle ended the delay. That time must still be under 100 ms and the time after it at
        // least 100 ms.
        previous = Engine::WallClock::Now();
        Engine::Runtime::Step();
        Engine::BackgroundWork::Settle();
    }
    ASSERT_TRUE(delay.IsCompleted());
    // Simulated time decides, however long the machine took for the frames.
    EXPECT_LT(previous - start, std::chrono::milliseconds(100));
    EXPECT_GE(Engine::WallClock::Now() - start, std::chrono::milliseconds(100));
}

TEST_F(FrameLockedTaskRunnerTest, WaitIdleRunsWhatIsQueued) {
    TaskRunner runner(2);
    runner.Post([this] { Record("ran"); });
    // No Settle is called here, so WaitIdle itself has to get the queued job run.
    runner.WaitIdle();
    EXPECT_EQ(Steps(), std::vector<std::string>{"ran"});
}

}  // namespace
