/*
 * Exercises the file manager against a real temporary folder: writing, reading, copying, deleting,
 * recovery from a companion file, and refused names. Most tests place files directly with the
 * support helpers or read them back that way, so the manager's own reading does not vouch for its
 * own writing. Failed writes are produced by a replaced write function, a process limit or an
 * overlong name, and the checks after them look for the previous save unchanged and no companion
 * left. The manager's state is static, so the fixture initializes it for each test and clears the
 * replaced functions afterwards.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/compression/Compression.h"
#include "persistence/tests/PersistenceTestSupport.h"

using Engine::LogType;
using PersistenceTesting::FileNames;
using PersistenceTesting::LogCapture;
using PersistenceTesting::ReadFile;
using PersistenceTesting::TempFolder;
using PersistenceTesting::WriteFile;
using Quorvane::Persistence::Compression;
using Quorvane::Persistence::PersistenceFileManager;

namespace {

constexpr const char* ManagerSaveName = "ActiveSave.json";

// Gives each test its own data folder below a temporary one. Since the data folder is a level
// deeper, a test can also look at what lies beside it.
class PersistenceFileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceFileManager::Initialize(temp.Path() / "data");
        folder = PersistenceFileManager::DefaultDirectory();
    }
    void TearDown() override {
        // The write function and the callback live in static state and would outlast the test. The
        // callback set below captures a local variable by reference, so it must be gone before
        // another test can trigger it.
        PersistenceFileManager::SetWriteFunction({});
        PersistenceFileManager::SetDiskFullCallback({});
    }
    std::filesystem::path Full(const std::string& name) const { return folder / name; }

    TempFolder temp;
    std::filesystem::path folder;
};

// The manager adds the GameSaves folder itself, and neither it nor the data folder exists
// beforehand.
TEST_F(PersistenceFileManagerTest, InitializeCreatesGameSavesInTheDataFolder) {
    EXPECT_EQ(folder, temp.Path() / "data" / "GameSaves");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_THROW(PersistenceFileManager::Initialize(""), Engine::ArgumentException);
}

TEST_F(PersistenceFileManagerTest, AWrittenTextReadsBackAndLeavesNoCompanion) {
    PersistenceFileManager::WriteAllText(ManagerSaveName, "first");
    PersistenceFileManager::WriteAllText(ManagerSaveName, "Crème brûlée 🍮");
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "Crème brûlée 🍮");
    EXPECT_EQ(PersistenceFileManager::Read(ManagerSaveName), "Crème brûlée 🍮");
    EXPECT_TRUE(PersistenceFileManager::Exists(ManagerSaveName));
    // The folder listing must hold exactly the save, which shows that the second write, over an
    // existing file, also cleaned up after itself.
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
}

// Stands for a write that was interrupted earlier. While the main file exists the companion is
// ignored on reading, and the next write leaves neither the stale text nor the stale file behind.
TEST_F(PersistenceFileManagerTest, TheNextWriteRemovesAStaleCompanion) {
    WriteFile(Full(ManagerSaveName), "old");
    WriteFile(Full("ActiveSave.json.tmp"), "half a wri");
    EXPECT_EQ(PersistenceFileManager::Read(ManagerSaveName), "old");
    PersistenceFileManager::WriteAllText(ManagerSaveName, "new");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "new");
}

TEST_F(PersistenceFileManagerTest, ATextHandedOverInPiecesIsWrittenWholeOrNotAtAll) {
    PersistenceFileManager::WriteAllText(ManagerSaveName, "previous save");
    // Some megabytes, so the disk is asked to start on the first ones before the last are handed over.
    const std::string piece(300'000, 'p');
    // Ten pieces of 300,000 bytes and the three of "end" make 3,000,003 bytes, compared as one
    // string below.
    PersistenceFileManager::WriteAllTextFrom(ManagerSaveName,
                                             [&](const PersistenceFileManager::TextSink& sink) {
                                                 for (int i = 0; i < 10; ++i)
                                                     sink(piece);
                                                 sink("end");
                                             });
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), std::string(3'000'000, 'p') + "end");

    // A source that fails half way (an encryption that cannot go on) leaves the file it would replace,
    // and its error is the caller's.
    PersistenceFileManager::WriteAllText(ManagerSaveName, "previous save");
    LogCapture logs;
    EXPECT_THROW(
        PersistenceFileManager::WriteAllTextFrom(ManagerSaveName,
                                                 [&](const PersistenceFileManager::TextSink& sink) {
                                                     // One piece goes through before the error, so the
                                                     // failure comes when part of the new text has
                                                     // already been handed over.
                                                     sink(piece);
                                                     throw Engine::InvalidOperationException("no more");
                                                 }),
        Engine::InvalidOperationException);
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "previous save");
    // The abandoned write must not leave its companion, because a companion without a main file
    // would later be taken for a complete save.
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
}

TEST_F(PersistenceFileManagerTest, AWriteIntoASubfolderCreatesIt) {
    PersistenceFileManager::WriteAllText("Cloud/cache.json", "{}");
    EXPECT_EQ(ReadFile(Full("Cloud/cache.json")), "{}");
}

// The file name decides about inflating, and its case matters: cache.GZIP comes back as it is
// stored. The two names differ in case alone, so the test needs a case-sensitive file system.
TEST_F(PersistenceFileManagerTest, ReadingDropsAByteOrderMarkAndInflatesGzipFiles) {
    WriteFile(Full("bom.json"), "\xEF\xBB\xBF{\"a\":1}");
    const auto gzip = Compression::Compress("{\"b\":2}");
    // The compressed bytes can contain NUL, so the string is built from the iterator range and not
    // from a C string.
    WriteFile(Full("cache.gzip"), std::string(gzip.begin(), gzip.end()));
    WriteFile(Full("cache.GZIP"), "not inflated");
    EXPECT_EQ(PersistenceFileManager::Read("bom.json"), "{\"a\":1}");
    EXPECT_EQ(PersistenceFileManager::Read("cache.gzip"), "{\"b\":2}");
    EXPECT_EQ(PersistenceFileManager::Read("cache.GZIP"), "not inflated");
}

// Separates a file that is absent, which is normal before the first save and logs nothing, from
// one that is there but cannot be read. Both give nullopt, so the log is what tells them apart.
TEST_F(PersistenceFileManagerTest, AMissingOrUnreadableFileReadsAsNothing) {
    LogCapture logs;
    EXPECT_EQ(PersistenceFileManager::Read(ManagerSaveName), std::nullopt);
    EXPECT_EQ(logs.Entries().size(), 0u);

    std::filesystem::create_directories(Full("folder.json"));
    WriteFile(Full("broken.gzip"), "not gzip at all");
    EXPECT_EQ(PersistenceFileManager::Read("folder.json"), std::nullopt);
    EXPECT_EQ(PersistenceFileManager::Read("broken.gzip"), std::nullopt);
    // One entry for the folder that cannot be read as a file and one for the broken gzip. The
    // empty text filters nothing, so every exception entry is counted.
    EXPECT_EQ(logs.Count(LogType::Exception, ""), 2);
}

TEST_F(PersistenceFileManagerTest, CopyReplacesAnExistingDestinationOnlyWhenAskedTo) {
    WriteFile(Full("a.json"), "A");
    WriteFile(Full("b.json"), "B");
    // A refused copy must leave the destination's content alone, which the next check confirms.
    EXPECT_THROW(PersistenceFileManager::Copy("a.json", "b.json", false), Engine::IOException);
    EXPECT_EQ(ReadFile(Full("b.json")), "B");
    PersistenceFileManager::Copy("a.json", "b.json", true);
    EXPECT_EQ(ReadFile(Full("b.json")), "A");
    PersistenceFileManager::Copy("a.json", "c.json", false);
    EXPECT_EQ(ReadFile(Full("c.json")), "A");
    // Permission to overwrite does not excuse a missing source, and the failed copy must not
    // create an empty destination.
    EXPECT_THROW(PersistenceFileManager::Copy("missing.json", "d.json", true), Engine::IOException);
    EXPECT_FALSE(PersistenceFileManager::Exists("d.json"));
}

// Deleting twice is allowed, so a caller need not ask first whether the file exists.
TEST_F(PersistenceFileManagerTest, DeleteRemovesTheFileAndAcceptsAMissingOne) {
    WriteFile(Full(ManagerSaveName), "x");
    PersistenceFileManager::Delete(ManagerSaveName);
    EXPECT_FALSE(PersistenceFileManager::Exists(ManagerSaveName));
    EXPECT_NO_THROW(PersistenceFileManager::Delete(ManagerSaveName));
}

// With no main file present, the companion is read and also renamed, so a later plain Read finds
// the text under the normal name.
TEST_F(PersistenceFileManagerTest, ACompanionWithoutItsMainFileIsTakenOverAsTheMainFile) {
    WriteFile(Full("ActiveSave.json.tmp"), "complete new save");
    LogCapture logs;
    EXPECT_EQ(PersistenceFileManager::ReadFromTempFile(ManagerSaveName), "complete new save");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "complete new save");
    EXPECT_EQ(logs.Count(LogType::Log, "Recovered game save from tmp file!"), 1);
}

// An absent companion gives nullopt and not the main file's text, so a caller can tell that
// nothing was recovered.
TEST_F(PersistenceFileManagerTest, WithoutACompanionTheRecoveryChangesNothing) {
    WriteFile(Full(ManagerSaveName), "main");
    EXPECT_EQ(PersistenceFileManager::ReadFromTempFile(ManagerSaveName), std::nullopt);
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "main");
}

// Both files are kept under the same original name and within moments of each other, so the added
// suffix has to differ even then. Otherwise the second one would replace the first.
TEST_F(PersistenceFileManagerTest, KeepingAsideRenamesToANewNameEachTime) {
    WriteFile(Full(ManagerSaveName), "broken one");
    const std::string first = PersistenceFileManager::KeepAside(ManagerSaveName);
    WriteFile(Full(ManagerSaveName), "broken two");
    const std::string second = PersistenceFileManager::KeepAside(ManagerSaveName);
    EXPECT_NE(first, second);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(first.rfind("ActiveSave.json.broken-", 0), 0u) << first;
    EXPECT_EQ(ReadFile(Full(first)), "broken one");
    EXPECT_EQ(ReadFile(Full(second)), "broken two");
    EXPECT_FALSE(PersistenceFileManager::Exists(ManagerSaveName));
    // After the renames nothing is left under the original name, and keeping aside a missing file
    // is an error, unlike deleting one.
    EXPECT_THROW(PersistenceFileManager::KeepAside(ManagerSaveName), Engine::IOException);
}

// Reuses the fixture's folders and clean-up, and adds the name under test as a parameter.
class PersistenceFileManagerPathTest : public PersistenceFileManagerTest,
                                       public ::testing::WithParamInterface<std::string> {};

// Each operation has to check the name by itself, so each is called. Copy is called twice because
// either of its two names could point elsewhere.
TEST_P(PersistenceFileManagerPathTest, ANameThatCouldLeaveTheSaveFolderIsRefusedByEveryOperation) {
    const std::string& name = GetParam();
    WriteFile(Full(ManagerSaveName), "kept");
    EXPECT_THROW(PersistenceFileManager::Read(name), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::Exists(name), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::WriteAllText(name, "x"), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::Delete(name), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::Copy(ManagerSaveName, name, true), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::Copy(name, ManagerSaveName, true), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::ReadFromTempFile(name), Engine::ArgumentException);
    EXPECT_THROW(PersistenceFileManager::KeepAside(name), Engine::ArgumentException);
    // Looks one level above the data folder as well, since an escaping name would create its file
    // there and not in the save folder.
    EXPECT_EQ(FileNames(temp.Path()), std::vector<std::string>{"data"});
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "kept");
}

// The last name is built with an explicit length of 29 because it contains a NUL after the first
// 15 characters. A C string function would stop there and see the harmless ActiveSave.json, while
// the rest climbs out of the folder. "Cloud/../../escape.json" starts inside the folder and leaves
// it on the way.
INSTANTIATE_TEST_SUITE_P(Names, PersistenceFileManagerPathTest,
                         ::testing::Values("", "..", "../escape.json", "../data/GameSaves/ActiveSave.json",
                                           "Cloud/../../escape.json", "/tmp/velmora-escape.json",
                                           std::string("ActiveSave.json\0/../../escape", 29)));

// The rule is about the form of the name, not about where it ends up.
TEST_F(PersistenceFileManagerTest, AnAbsolutePathIsRefusedEvenWhenItPointsIntoTheFolder) {
    EXPECT_THROW(PersistenceFileManager::WriteAllText(Full("x.json").string(), "x"),
                 Engine::ArgumentException);
    EXPECT_FALSE(std::filesystem::exists(Full("x.json")));
}

/// Fails every write after letting `allowed` bytes through, as a disk that fills up does.
PersistenceFileManager::WriteFunction FailingAfter(std::size_t allowed, int error) {
    // The count is shared through a pointer because the returned function object may be copied,
    // and all copies must use up the same allowance.
    auto written = std::make_shared<std::size_t>(0);
    return [=](int fd, const void* data, std::size_t size) -> long {
        // With 3 bytes allowed, a first call with 10,000 bytes writes 3 and returns 3, which is a
        // legal short write. The writer has to come back with the remaining bytes, and that call
        // fails with the chosen errno.
        if (*written >= allowed) {
            errno = error;
            return -1;
        }
        const std::size_t piece = std::min(size, allowed - *written);
        const long n = ::write(fd, data, piece);
        // Only bytes really written count, so an error from the system call itself does not use up
        // the allowance.
        if (n > 0)
            *written += static_cast<std::size_t>(n);
        return n;
    };
}

// An error other than a full disk is logged as an exception and must not lead to the full disk
// messages.
TEST_F(PersistenceFileManagerTest, AnIoErrorWhileWritingIsReportedAndKeepsThePreviousSave) {
    PersistenceFileManager::WriteAllText(ManagerSaveName, "previous save");
    PersistenceFileManager::SetWriteFunction(FailingAfter(3, EIO));
    LogCapture logs;
    EXPECT_THROW(PersistenceFileManager::WriteAllText(ManagerSaveName, std::string(10000, 'n')),
                 Engine::IOException);
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "previous save");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
    EXPECT_EQ(logs.Count(LogType::Exception, "Input/output error"), 1);
    EXPECT_EQ(logs.Count(LogType::Error, "Disk full"), 0);
}

TEST_F(PersistenceFileManagerTest, AFullDiskIsReportedEachTimeButWarnsThePlayerOnlyOnce) {
    PersistenceFileManager::WriteAllText(ManagerSaveName, "previous save");
    int callbacks = 0;
    PersistenceFileManager::SetDiskFullCallback([&] { ++callbacks; });
    // The allowance is not renewed between the two attempts: the first uses up the 100 bytes, so
    // the second fails at its first write call.
    PersistenceFileManager::SetWriteFunction(FailingAfter(100, ENOSPC));
    LogCapture logs;
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(PersistenceFileManager::WriteAllText(ManagerSaveName, std::string(5000, 'n')),
                     Engine::IOException);
        EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "previous save");
    }
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
    EXPECT_EQ(logs.Count(LogType::Error, "Disk full. Error: IOException: "), 2);
    // The warning is once per process, so an earlier test in this run may already have shown it.
    const int shown = logs.Count(LogType::Log, "Showing disk full warning Popup");
    // If this test is the first to fill the disk, shown is 1, the callback runs once and the
    // second attempt logs that the popup was already shown. If the popup came up earlier in the
    // process, shown is 0 and both attempts log that, hence 2 - shown.
    EXPECT_LE(shown, 1);
    EXPECT_EQ(callbacks, shown);
    EXPECT_EQ(logs.Count(LogType::Warning, "Disk full warning popup already showed to user"), 2 - shown);
}

TEST_F(PersistenceFileManagerTest, HittingTheFileSizeLimitFailsTheWriteAndKeepsThePreviousSave) {
    PersistenceFileManager::WriteAllText(ManagerSaveName, "previous save");
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Lowering just the soft limit lets the process raise it again afterwards. The 20,000 bytes
    // written below cross the limit of 4,096 part of the way through.
    small.rlim_cur = 4096;
    // By default this signal ends the process. When it is ignored, the write call reports an error
    // instead, which is the path being tested.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept in a flag and checked after the limit and the handler are back, so that
    // no check runs under the lowered limit.
    bool threw = false;
    try {
        PersistenceFileManager::WriteAllText(ManagerSaveName, std::string(20000, 'n'));
    } catch (const Engine::IOException&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadFile(Full(ManagerSaveName)), "previous save");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
}

// The name has 305 characters, more than the 255 that common file systems accept for one
// component. The error comes from the system and so is an IOException, not the ArgumentException
// given for refused names.
TEST_F(PersistenceFileManagerTest, ANameTooLongForTheFileSystemFailsTheWrite) {
    EXPECT_THROW(PersistenceFileManager::WriteAllText(std::string(300, 'n') + ".json", "x"),
                 Engine::IOException);
    EXPECT_TRUE(FileNames(folder).empty());
}

// Four writers replace the same file fifteen times each while a reader keeps reading it. Each text
// has its own letter and its own length, 20,000 to 20,003, so a mixture or a cut-off text equals
// none of them.
TEST_F(PersistenceFileManagerTest, WritersOnSeveralThreadsTakeTurnsAndReadersSeeWholeTexts) {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back(std::string(20000 + i, static_cast<char>('a' + i)));
    // The file must exist before the reader starts, because the reader counts a missing file as
    // torn.
    PersistenceFileManager::WriteAllText(ManagerSaveName, texts[0]);
    std::atomic<int> failures = 0;
    std::atomic<bool> writing = true;
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, since the loop changes i while the threads are running.
        writers.emplace_back([&, i] {
            for (int n = 0; n < 15; ++n) {
                try {
                    PersistenceFileManager::WriteAllText(ManagerSaveName, texts[i]);
                } catch (...) {
                    // An exception that left the thread function would end the process, so
                    // failures are counted and checked after the join.
                    ++failures;
                }
            }
        });
    }
    // A plain int is enough: the reader thread alone changes it, and it is read after that thread
    // was joined.
    int torn = 0;
    std::thread reader([&] {
        while (writing) {
            const auto text = PersistenceFileManager::Read(ManagerSaveName);
            if (!text || std::find(texts.begin(), texts.end(), *text) == texts.end())
                ++torn;
        }
    });
    // The writers are joined before the flag is cleared, so the reader stays active for as long as
    // there is writing to observe.
    for (auto& w : writers)
        w.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{ManagerSaveName});
}

}  // namespace
