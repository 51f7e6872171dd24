// A quit at any frame of the start, from the first frame until well after the gameplay map shows, takes
// the normal quit path: while the splash plays, while the services start, while the save loads and once the
// map runs. The process exits 0 and logs no error, on a new player's folder and on a returning one; so does
// a quit signal that arrives during the start.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

struct FrameRange {
    int first;
    int last;
};

void PrintTo(const FrameRange& range, std::ostream* os) {
    *os << "frames " << range.first << " to " << range.last;
}

class QuitAtEveryFrameTest : public ::testing::TestWithParam<FrameRange> {
protected:
    // A returning player's folder: a first run that played past the start and quit, leaving its save.
    static void SetUpTestSuite() {
        returning = std::filesystem::temp_directory_path() /
                    ("velmora-" + std::to_string(::getpid()) + "-returning-player");
        std::filesystem::remove_all(returning);
        std::filesystem::create_directories(returning);
        const E2e::GameRun first = E2e::RunHeadless(returning, {"--frames", "400"});
        firstRunError = first.exitCode == 0 && E2e::ErrorLines(first).empty() ? "" : first.All();
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(returning, ec);
    }

    static inline std::filesystem::path returning;
    static inline std::string firstRunError;
};

TEST_P(QuitAtEveryFrameTest, EveryQuitFrameExitsCleanlyOnANewAndOnAReturningPlayersFolder) {
    ASSERT_TRUE(firstRunError.empty()) << "the returning player's first run failed:\n" << firstRunError;
    Testing::TempFolder data;
    struct Job {
        int frame;
        bool returningPlayer;
    };
    std::vector<Job> jobs;
    for (int frame = GetParam().first; frame <= GetParam().last; ++frame) {
        jobs.push_back({frame, false});
        jobs.push_back({frame, true});
    }
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::vector<std::string> failures;
    // Two runs at a time: each is a whole process, and the other suites run beside this one.
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job job = jobs[i];
            const std::string name =
                (job.returningPlayer ? "returning-" : "new-") + std::to_string(job.frame);
            const std::filesystem::path folder = data.Path() / name;
            std::filesystem::create_directories(folder);
            if (job.returningPlayer)
                std::filesystem::copy(returning, folder, std::filesystem::copy_options::recursive);
            E2e::RunOptions options;
            options.timeout = std::chrono::seconds(60);
            const E2e::GameRun run =
                E2e::RunHeadless(folder, {"--frames", std::to_string(job.frame)}, options);
            const std::string errors = E2e::ErrorLines(run);
            if (run.timedOut || run.exitCode != 0 || !errors.empty()) {
                std::lock_guard lock(mutex);
                failures.push_back(name + ": exit " + std::to_string(run.exitCode) +
                                   (run.timedOut ? " (timed out)" : "") + "\n" + errors);
            }
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    };
    std::thread second(worker);
    worker();
    second.join();

    std::string report;
    for (const std::string& failure : failures)
        report += failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " quits went wrong:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Start, QuitAtEveryFrameTest,
                         ::testing::Values(FrameRange{1, 25}, FrameRange{26, 50}, FrameRange{51, 75},
                                           FrameRange{76, 100}, FrameRange{101, 125}, FrameRange{126, 150},
                                           FrameRange{151, 175}, FrameRange{176, 200}),
                         [](const auto& info) {
                             return "Frames" + std::to_string(info.param.first) + "To" +
                                    std::to_string(info.param.last);
                         });

// A signal that arrives while the start is under way takes the same quit path as --frames.
TEST(QuitSignalDuringStartTest, ASignalDuringTheStartQuitsCleanly) {
    struct Case {
        const char* signalName;
        int signal;
        const char* printedBefore;
    };
    for (const Case c : {Case{"SIGTERM", SIGTERM, "[ApplicationSession] FirebaseManager"},
                         Case{"SIGINT", SIGINT, "[ApplicationSession] User"},
                         Case{"SIGHUP", SIGHUP, "GameSession.Initialize"}}) {
        SCOPED_TRACE(std::string(c.signalName) + " after " + c.printedBefore);
        Testing::TempFolder data;
        E2e::RunOptions options;
        options.signal = c.signal;
        options.signalAfterPrinted = c.printedBefore;
        options.timeout = std::chrono::seconds(60);
        const E2e::GameRun run = E2e::RunHeadless(data.Path(), {}, options);
        ASSERT_FALSE(run.timedOut) << run.All();
        EXPECT_EQ(run.exitCode, 0) << run.All();
        EXPECT_NE(run.err.find(std::string("Quitting on signal ") + c.signalName), std::string::npos)
            << run.All();
        EXPECT_EQ(ErrorLines(run), "");
    }
}

}  // namespace
