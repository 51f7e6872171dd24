/*
 * Checks that the log file is kept within a bound by moving full files to numbered names and
 * dropping the oldest. Debug holds its settings for the whole program, so the fixture sets a small
 * limit for each test, logs into a temporary folder and puts the defaults back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tests/EngineTestSupport.h"

using Engine::Debug;
using EngineTesting::TempFolder;

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleOutput(false);
        Debug::SetLogRotation(MaxBytes, KeptFiles);
    }
    void TearDown() override {
        Debug::SetLogFile("");
        Debug::SetLogRotation(Debug::DefaultLogFileBytes, Debug::DefaultKeptLogFiles);
        Debug::SetConsoleOutput(true);
    }
    std::uintmax_t FolderBytes() const {
        std::uintmax_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            total += entry.file_size();
        return total;
    }

    static constexpr std::uintmax_t MaxBytes = 4096;
    static constexpr int KeptFiles = 2;
    TempFolder folder;
};

TEST_F(LogFileTest, AGrowingLogIsRotatedAndTheOldestDropped) {
    Debug::SetLogFile((folder.Path() / "velmora.log").string());
    const std::string line(100, 'x');
    for (int i = 0; i < 500; ++i)
        Debug::Log(line + std::to_string(i));
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"velmora.log", "velmora.log.1", "velmora.log.2"}));
    // The current file and the two kept ones may each pass the limit by one entry; the 16 covers
    // its "[Info] " prefix, number and line end. That allows 3 * 4212 = 12636 bytes, against more
    // than 50000 logged.
    EXPECT_LE(FolderBytes(), (KeptFiles + 1) * (MaxBytes + line.size() + 16));
    EXPECT_NE(folder.Read("velmora.log").find(line + "499"), std::string::npos) << "the newest entry is kept";
}

TEST_F(LogFileTest, ALogOverItsBoundAtOpeningIsRotatedFirstKeepingItsNewestPart) {
    // A log that grew without a bound, as older versions left it.
    folder.Write("velmora.log", std::string(3 * MaxBytes, 'o') + std::string(MaxBytes, 'n'));
    Debug::SetLogFile((folder.Path() / "velmora.log").string());
    Debug::Log("fresh");
    // Opening rotates once, so there is no second numbered file.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"velmora.log", "velmora.log.1"}));
    EXPECT_EQ(folder.Read("velmora.log"), "[Info] fresh\n");
    // Of the four parts of 4096 bytes only the last, the run of "n", is carried over.
    EXPECT_EQ(folder.Read("velmora.log.1"), std::string(MaxBytes, 'n'));
}

}  // namespace
