/*
 * Kills a process with SIGKILL while it rewrites the save in a loop, and checks that the file then
 * holds one complete version. Each of thirty rounds forks a writer, lets it run for a random time,
 * kills it, waits for its end and reads the file. The version found in one round is the one that
 * the next round's writer may leave in place, so the rounds build on each other.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "persistence/PersistenceFileManager.h"
#include "persistence/tests/PersistenceTestSupport.h"

using PersistenceTesting::ReadFile;
using PersistenceTesting::TempFolder;
using Quorvane::Persistence::PersistenceFileManager;

namespace {

constexpr const char* SaveName = "ActiveSave.json";

/// The text of save number n: its number at both ends and a body whose length and letter vary with n,
/// so a torn or mixed file never equals any version.
std::string Version(long n) {
    const std::string number = std::to_string(n);
    // The body is 60,000 to 69,000 letters long. For n = 1000003, n % 7 is 4 and n % 26 is 17,
    // which gives 66,000 times the letter r.
    return "save " + number + " " + std::string(60000 + (n % 7) * 1500, static_cast<char>('a' + n % 26)) +
           " end " + number;
}

/// The number of the save the text is, or -1 when it is not exactly one of the versions.
long VersionOf(const std::string& text) {
    if (!text.starts_with("save "))
        return -1;
    const std::size_t space = text.find(' ', 5);
    if (space == std::string::npos)
        return -1;
    // Text without digits parses as 0, but the comparison with the full Version(0) below still
    // rejects it.
    const long n = std::strtol(text.substr(5, space - 5).c_str(), nullptr, 10);
    return text == Version(n) ? n : -1;
}

TEST(PersistenceFileManagerCrashTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewSave) {
    TempFolder temp;
    PersistenceFileManager::Initialize(temp.Path());
    const auto file = PersistenceFileManager::DefaultDirectory() / SaveName;
    PersistenceFileManager::WriteAllText(SaveName, Version(0));

    // The fixed seed repeats the same delays on each run, though the scheduling of the two
    // processes still varies.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    long survivor = 0;
    int replaced = 0;
    int midWrite = 0;
    for (int kill = 1; kill <= 30; ++kill) {
        // Round 3 counts up from 3000000, so a number found later tells which round wrote it.
        const long first = kill * 1000000L;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child stays in this loop until it is killed or leaves through _exit, so it never
        // returns into the test framework it was forked with.
        if (child == 0) {
            for (long n = first;; ++n) {
                try {
                    PersistenceFileManager::WriteAllText(SaveName, Version(n));
                } catch (...) {
                    ::_exit(2);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Reaping the child first means that nobody is writing any more when the file is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        const long found = VersionOf(ReadFile(file));
        // VersionOf gives -1 for a torn text, which matches neither side of the condition.
        ASSERT_TRUE(found == survivor || found >= first)
            << "after kill " << kill << " the save is " << found << ", expected " << survivor << " or newer";
        if (found != survivor)
            ++replaced;
        if (std::filesystem::exists(file.string() + ".tmp"))
            ++midWrite;
        survivor = found;
    }
    EXPECT_EQ(PersistenceFileManager::Read(SaveName), Version(survivor));
    // These counts depend on timing, so they are recorded and not asserted.
    RecordProperty("KillsAfterANewSave", replaced);
    RecordProperty("KillsDuringAWrite", midWrite);
}

}  // namespace
