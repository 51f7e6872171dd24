// A long-lived install: runs killed in the middle of their writes leave nothing behind after the next
// start, and the log folder stays within its bound.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace fs = std::filesystem;

namespace {

/// Files of the data folder that only an unfinished write leaves: "<file>.XXXXXX" beside the
/// preferences and the remote-config cache, and the save's ".tmp" companion.
std::vector<std::string> LeftOverTemporaries(const fs::path& data) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        for (const std::string written : {"prefs.json.", "remote-config-cache.json."}) {
            // A suffix of lower-case letters alone is a name someone chose, which start-up leaves.
            const bool chosen =
                std::all_of(name.begin() + static_cast<std::ptrdiff_t>(std::min(written.size(), name.size())),
                            name.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
            if (name.starts_with(written) && name.size() == written.size() + 6 && !chosen)
                found.push_back(entry.path().string());
        }
        if (name.ends_with(".tmp"))
            found.push_back(entry.path().string());
    }
    return found;
}

std::uintmax_t FolderBytes(const fs::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        total += entry.file_size();
    return total;
}

TEST(HousekeepingTest, RunsKilledMidWayLeaveNoTemporaryFilesAndTheLogStaysBounded) {
    Testing::TempFolder data;
    // A log grown without a bound by earlier versions, and leftovers of kills before this one.
    Testing::WriteFile(data.Path() / "Logs" / "velmora.log", std::string(12 * 1024 * 1024, 'x'));
    Testing::WriteFile(data.Path() / "prefs.json.Ab3dE9", "{");
    Testing::WriteFile(data.Path() / "remote-config-cache.json.q1W2e3", "{");

    for (int run = 0; run < 100; ++run) {
        E2e::RunOptions options;
        options.signal = SIGKILL;
        options.signalAfter = std::chrono::milliseconds(2 + (run * 7) % 60);
        options.timeout = std::chrono::seconds(30);
        const E2e::GameRun killed = E2e::RunHeadless(data.Path(), {}, options);
        ASSERT_FALSE(killed.timedOut) << "run " << run << "\n" << killed.All();
    }
    Testing::WriteFile(data.Path() / "prefs.json.Zz9Yy8", "{");

    const E2e::GameRun next = E2e::RunHeadless(data.Path(), {"--frames", "200"});

    ASSERT_EQ(next.exitCode, 0) << next.All();
    EXPECT_EQ(LeftOverTemporaries(data.Path()), std::vector<std::string>{});
    const std::uintmax_t bound =
        (Engine::Debug::DefaultKeptLogFiles + 1) * Engine::Debug::DefaultLogFileBytes + 64 * 1024;
    EXPECT_LE(FolderBytes(data.Path() / "Logs"), bound);
}

}  // namespace
