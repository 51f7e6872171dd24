/*
 * Tests the game's persistence from end to end: loading with migrations, flushing through the
 * cipher to disk, recovery, broken saves, and the player options kept in the preferences. Tests
 * prepare a file on disk, load it, change the model and flush, then decrypt the stored file
 * themselves to compare. The test thread plays the main thread by hand, so work that a worker
 * thread posts to it waits until a test pumps. Some tests also block the task runner's workers,
 * which fixes the order in which a snapshot, a newer write and a delete happen.
 */
#include "persistence/Persistence.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/json/Json.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/Base64.h"
#include "persistence/crypto/SaveKeySetting.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "persistence/tests/PersistenceTestSupport.h"
#include "persistence/tests/SaveFileTestSupport.h"

using Engine::LogType;
using PersistenceTesting::FileNames;
using PersistenceTesting::LogCapture;
using PersistenceTesting::ReadFile;
using PersistenceTesting::TempFolder;
using PersistenceTesting::WriteFile;
using Quorvane::Persistence::AesCbcCipher;
using Quorvane::Persistence::Base64;
using Quorvane::Persistence::GameSaveFile;
using Quorvane::Persistence::PersistenceFileManager;
using Quorvane::Persistence::SaveKeySetting;
using Quorvane::Persistence::StringCryptographer;
using SaveFileTesting::ManualMainThread;
using SaveFileTesting::SaveEnvironment;

namespace {

// The version that the tests load as. Stored saves count as older or newer by comparison with it.
const SemanticVersion AppVersion{0, 20, 0};

/// The options record the player options keep under "Settings".
struct OptionsRecord {
    std::string language = "en";
    float musicVolume = 0;
    VELMORA_JSON_RECORD(OptionsRecord, language, musicVolume)
};

// Call it only for a faulted task, as rethrowing needs an exception to be there. The assertions
// that stream it evaluate it only when they fail.
template <class T>
std::string FaultMessage(const Engine::Task<T>& task) {
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Rethrows the stored exception and lets the catch clauses choose, so types derived from E match
// too. A task that did not fault gives false before anything is rethrown.
template <class E, class T>
bool FaultedWith(const Engine::Task<T>& task) {
    if (!task.IsFaulted())
        return false;
    try {
        std::rethrow_exception(task.Exception());
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Members shared by the tests are the folder environment, a cipher of their own for reading and
// preparing files, and a pointer to the hand-driven main thread of the persistence made last.
class PersistenceTest : public ::testing::Test {
protected:
    /// A persistence over the test's main thread (the test thread) and the real cipher and migrations.
    std::unique_ptr<::Persistence> Make() {
        auto main = std::make_unique<ManualMainThread>();
        // The pointer is taken before ownership moves into the persistence. It is valid only as
        // long as that persistence lives, and the next Make points it at another one.
        mainThread = main.get();
        return std::make_unique<::Persistence>(std::make_unique<VelmoraSaveMigration>(), std::move(main),
                                               std::make_unique<StringCryptographer>(), "ActiveSave.json");
    }
    std::unique_ptr<::Persistence> MakeLoaded() {
        auto persistence = Make();
        // The load is started on the test thread, which is the main thread here, and must be
        // finished when the call returns. No pumping is needed.
        auto loading = persistence->Load(AppVersion, false);
        EXPECT_TRUE(loading.IsCompletedSuccessfully()) << (loading.IsFaulted() ? FaultMessage(loading) : "");
        return persistence;
    }
    /// The JSON of the save file on disk.
    Quorvane::Json::Value StoredJson() {
        // Decrypts with a separate cipher object, so the check does not go through the persistence
        // that wrote the file.
        return Quorvane::Json::Parse(cryptographer.Decrypt(ReadFile(env.SavePath())));
    }
    void Store(const std::string& text, const std::string& name = "ActiveSave.json") {
        WriteFile(env.SaveFolder() / name, text);
    }

    SaveEnvironment env;
    StringCryptographer cryptographer;
    ManualMainThread* mainThread = nullptr;
};

// Follows a save over two runs. The second persistence gets nothing but the file, so the id,
// creation time and amounts it reports must have come through encryption and back.
TEST_F(PersistenceTest, AFirstLoadStartsANewSaveInMemoryThatTheFirstFlushWritesAndANewRunReadsBack) {
    auto persistence = MakeLoaded();
    auto file = persistence->GameSaveFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Model()->Version(), AppVersion);
    EXPECT_EQ(file->Model()->VersionHistory(), std::vector<SemanticVersion>{AppVersion});
    EXPECT_EQ(persistence->LoadedVersion(), AppVersion);
    EXPECT_TRUE(persistence->MigrationsInfo().empty());
    EXPECT_FALSE(std::filesystem::exists(env.SavePath())) << "loading never writes";

    file->Model()->PlayerModel->SetKarma(12);
    file->Model()->PlayerModel->SoftCurrencyWallets()[MapId::Restaurant2] = {.TotalEarned = 75,
                                                                             .Current = 40};
    file->Model()->CreateGameContextModel(MapId::Restaurant2);
    auto flushing = persistence->Flush(false);
    ASSERT_TRUE(flushing.IsCompletedSuccessfully()) << FaultMessage(flushing);
    ASSERT_TRUE(std::filesystem::exists(env.SavePath()));

    // The first persistence stays alive, so its model can be compared with the loaded one
    // directly.
    auto nextRun = MakeLoaded();
    auto loaded = nextRun->GameSaveFile();
    EXPECT_EQ(loaded->Model()->Id, file->Model()->Id);
    EXPECT_EQ(loaded->Model()->CreatedAt, file->Model()->CreatedAt);
    EXPECT_EQ(loaded->Model()->PlayerModel->Karma(), 12);
    EXPECT_EQ(loaded->Model()->PlayerModel->SoftCurrencyWallets().at(MapId::Restaurant2).Current, 40);
    EXPECT_EQ(loaded->Model()->PlayerModel->SoftCurrencyWallets().at(MapId::Restaurant2).TotalEarned, 75);
    EXPECT_NE(loaded->Model()->GetGameContextModel(MapId::Restaurant2), nullptr);
    EXPECT_EQ(nextRun->LoadedVersion(), AppVersion);
}

// Decrypts the file with an independent tool, which pins the format on disk: Base64 of the IV
// followed by the AES-256-CBC cipher text. A change that altered writing and reading together
// would pass the other tests but fail here.
TEST_F(PersistenceTest, TheWrittenFileIsTheIvAndAesCbcCipherOfTheJsonAsTheOpensslCommandLineReadsIt) {
    if (std::system("command -v openssl > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command line on this machine";
    auto persistence = MakeLoaded();
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());

    const std::string stored = ReadFile(env.SavePath());
    ASSERT_EQ(stored.find_first_of("\r\n"), std::string::npos) << "one Base64 line";
    const std::string bytes = Base64::Decode(stored);
    // There must be something after the IV, or the two substr calls below would have no cipher
    // text to cut out.
    ASSERT_GT(bytes.size(), StringCryptographer::IV_BYTES);
    auto hex = [](std::string_view data) {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        // The bytes are taken as unsigned so that values from 0x80 up index the digits correctly:
        // 0xAF gives a and then f.
        for (unsigned char c : data) {
            text.push_back(digits[c >> 4]);
            text.push_back(digits[c & 0x0F]);
        }
        return text;
    };
    TempFolder work;
    const auto cipherPath = work.Path() / "cipher.bin";
    const auto plainPath = work.Path() / "plain.json";
    // The tool takes the IV as an argument, so the input file must start after it.
    WriteFile(cipherPath, bytes.substr(StringCryptographer::IV_BYTES));
    const std::string command = "openssl enc -d -aes-256-cbc -K " + hex(SaveKeySetting::Resolve()) + " -iv " +
                                hex(std::string_view(bytes).substr(0, StringCryptographer::IV_BYTES)) +
                                " -in '" + cipherPath.string() + "' -out '" + plainPath.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string json = ReadFile(plainPath);
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(json.front(), '{') << "UTF-8 without a byte-order mark";
    EXPECT_EQ(json.find('\n'), std::string::npos) << "compact text";
    const auto root = Quorvane::Json::Parse(json);
    ASSERT_TRUE(root.contains("model"));
    EXPECT_FALSE(root.contains("metadata")) << "no stamp before a cloud synchronisation";
    EXPECT_EQ(root["model"]["id"], persistence->GameSaveFile()->Model()->Id);
}

// The texts on disk differ because of the IV, so whether a save changed cannot be told by
// comparing files; the decrypted texts have to be compared.
TEST_F(PersistenceTest, TwoFlushesOfAnUnchangedSaveDifferOnDiskButHoldTheSameJson) {
    auto persistence = MakeLoaded();
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    const std::string first = ReadFile(env.SavePath());
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    const std::string second = ReadFile(env.SavePath());
    EXPECT_NE(first, second) << "a fresh IV for every write";
    EXPECT_EQ(cryptographer.Decrypt(first), cryptographer.Decrypt(second));
}

// Unencrypted saves are accepted on reading but not produced. The first character after the flush
// is no longer a brace, and the karma of 5 survives the change of form.
TEST_F(PersistenceTest, APlainJsonSaveLoadsAndIsStoredEncryptedAtTheNextFlush) {
    Store(R"({"model":{"id":"plain","version":"0.20.0","playerModel":{"karma":5}}})");
    auto persistence = MakeLoaded();
    EXPECT_EQ(persistence->GameSaveFile()->Model()->Id, "plain");
    EXPECT_EQ(persistence->GameSaveFile()->Model()->PlayerModel->Karma(), 5);

    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    const std::string stored = ReadFile(env.SavePath());
    EXPECT_NE(stored.front(), '{');
    EXPECT_EQ(StoredJson()["model"]["playerModel"]["karma"], 5);
}

// Recovery and migration work together here: the companion holds a save of version 0.16.0, whose
// step with the number 0 becomes the named step BasicStage. LoadedVersion still reports 0.16.0,
// the version found in the file and not the one it was migrated to.
TEST_F(PersistenceTest, ACompanionWithoutAMainFileIsMigratedAndBecomesTheSaveFile) {
    Store(cryptographer.Encrypt(
              R"({"model":{"id":"recovered","version":"0.16.0","gameSessionData":{"tutorial":{"dynamic":)"
              R"({"steps":[{"stepId":0,"completed":true}]}}}}})"),
          "ActiveSave.json.tmp");
    auto persistence = MakeLoaded();
    auto model = persistence->GameSaveFile()->Model();
    EXPECT_EQ(model->Id, "recovered");
    ASSERT_NE(model->GameSessionData->Tutorial, nullptr);
    EXPECT_EQ(model->GameSessionData->Tutorial->Steps, (std::vector<TutorialStepData>{{"BasicStage", true}}));
    EXPECT_EQ(persistence->LoadedVersion(), (SemanticVersion{0, 16, 0}));
    EXPECT_EQ(FileNames(env.SaveFolder()), std::vector<std::string>{"ActiveSave.json"});
}

// The different ids show which file was read. A companion beside a main file may be an unfinished
// write, so it has no say even when, as here, it is complete.
TEST_F(PersistenceTest,
       WhenTheMainFileAndACompanionExistTheMainFileIsUsedAndTheNextWriteRemovesTheCompanion) {
    Store(cryptographer.Encrypt(R"({"model":{"id":"main"}})"));
    Store(cryptographer.Encrypt(R"({"model":{"id":"companion"}})"), "ActiveSave.json.tmp");
    auto persistence = MakeLoaded();
    EXPECT_EQ(persistence->GameSaveFile()->Model()->Id, "main");
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    EXPECT_EQ(FileNames(env.SaveFolder()), std::vector<std::string>{"ActiveSave.json"});
}

/// A stored text that is no save, and what the logged error says about it.
struct BrokenSave {
    std::string name;
    // A function and not a finished text, because some cases need the fixture's cipher, which does
    // not exist yet when the parameters are listed.
    std::function<std::string(StringCryptographer&)> text;
    std::string reason;
};

// The test framework prints a parameter through this operator, so a failure shows the case name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const BrokenSave& c) {
    return out << c.name;
}

class BrokenSaveTest : public PersistenceTest, public ::testing::WithParamInterface<BrokenSave> {};

// Runs once for each stored text below. The load must succeed in every case: the unreadable file
// is renamed, one error tells the reason and the new name, and the player gets a new save.
TEST_P(BrokenSaveTest, IsKeptAsideWithAClearErrorAndANewSaveStarts) {
    const std::string text = GetParam().text(cryptographer);
    Store(text);
    LogCapture logs;

    auto persistence = MakeLoaded();

    auto file = persistence->GameSaveFile();
    ASSERT_NE(file, nullptr);
    // The texts that carry an id use "broken", so finding another one proves that nothing of the
    // stored model was taken over.
    EXPECT_NE(file->Model()->Id, "broken");
    EXPECT_EQ(file->Model()->Version(), AppVersion);
    const auto names = FileNames(env.SaveFolder());
    // Exactly one file means that the save was renamed, not copied, and that loading has not yet
    // written a new one.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("ActiveSave.json.broken-", 0), 0u) << names[0];
    EXPECT_EQ(ReadFile(env.SaveFolder() / names[0]), text) << "the broken save is kept byte for byte";
    EXPECT_EQ(logs.Count(LogType::Error, "could not be loaded"), 1);
    EXPECT_TRUE(logs.Mentions(GetParam().reason)) << "the error names why";
    EXPECT_TRUE(logs.Mentions(names[0])) << "the error names where the save was kept";

    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    EXPECT_EQ(FileNames(env.SaveFolder()).size(), 2u) << "the next flush writes a new save beside it";
}

// The cases go through the layers in turn: Base64, cipher, JSON text, the shape of the records,
// and last the consistency of the stage data. The expected reason is a part of the logged text,
// which shows that each case fails at the layer it is meant for.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, BrokenSaveTest,
    ::testing::Values(
        BrokenSave{"NotBase64", [](StringCryptographer&) { return std::string("this is no save at all"); },
                   "Base64"},
        BrokenSave{"WrongKey",
                   [](StringCryptographer&) {
                       // A fixed IV keeps the outcome (a padding error) the same on every run.
                       const std::array<unsigned char, AesCbcCipher::IV_BYTES> iv{
                           7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
                       return AesCbcCipher("AnotherKeyAnotherKeyAnotherKey12")
                           .EncryptWithIv(iv, R"({"model":{"id":"broken"}})");
                   },
                   "another key"},
        BrokenSave{"Truncated",
                   [](StringCryptographer& c) {
                       const std::string whole = c.Encrypt(R"({"model":{"id":"broken","version":"0.20.0"}})");
                       // Cuts at a whole group of four characters, so that the Base64 still
                       // decodes and the cipher has to notice the loss. The 44 bytes of JSON are
                       // padded to 48, make 64 with the IV and 88 characters in Base64. Half of
                       // that is 44 characters or 33 bytes, which leaves 17 after the IV, no
                       // multiple of the 16-byte block.
                       return whole.substr(0, whole.size() / 2 / 4 * 4);
                   },
                   "truncated"},
        BrokenSave{"NotJson", [](StringCryptographer& c) { return c.Encrypt("model: broken"); }, "JSON"},
        BrokenSave{"TruncatedJson",
                   [](StringCryptographer&) { return std::string(R"({"model":{"id":"bro)"); }, "JSON"},
        BrokenSave{"WrongShape",
                   [](StringCryptographer&) {
                       // This is valid JSON with a text where a number belongs. The error has to
                       // give the path to the member, not just say that reading failed.
                       return std::string(R"({"model":{"id":"broken","playerModel":{"karma":"lots"}}})");
                   },
                   "$.model.playerModel.karma"},
        BrokenSave{"UnregisteredType",
                   [](StringCryptographer&) {
                       // A type name from the file is looked up among the registered ones, and an
                       // unknown name rejects the save instead of being passed over.
                       return std::string(R"({"model":{"$type":"ShellCommand","id":"broken"}})");
                   },
                   "unknown \"$type\" \"ShellCommand\""},
        BrokenSave{"NoModel",
                   [](StringCryptographer& c) { return c.Encrypt(R"({"metadata":{"name":"broken"}})"); },
                   "holds no \"model\""},
        // A record that contradicts itself: read on, the stages reached would come back new, starless.
        BrokenSave{"StagesMissingBelowTheHighest",
                   [](StringCryptographer&) {
                       return std::string(R"({"model":{"id":"broken","gameSessionData":{"stageManagerData":)"
                                          R"({"stages":[],"highestStage":6}}}})");
                   },
                   "the stage list holds 0 stages"},
        BrokenSave{"StagesEndBelowTheHighest",
                   [](StringCryptographer&) {
                       // Stage 0 is listed but stage 2 is said to be reached, so the list is not
                       // empty and still too short.
                       return std::string(
                           R"({"model":{"id":"broken","gameSessionData":{"stageManagerData":)"
                           R"({"stages":[{"id":0,"progress":2,"stars":3}],"highestStage":2}}}})");
                   },
                   "$.model.gameSessionData.stageManagerData.stages"},
        BrokenSave{"NegativeHighestStage",
                   [](StringCryptographer&) {
                       return std::string(R"({"model":{"id":"broken","gameSessionData":{"stageManagerData":)"
                                          R"({"stages":[],"highestStage":-1}}}})");
                   },
                   "the highest stage reached is -1"}),
    [](const ::testing::TestParamInfo<BrokenSave>& info) { return info.param.name; });

/// Makes every write to a file fail as on a full disk until destroyed.
class FullDisk {
public:
    FullDisk() {
        // The function belongs to the file manager, not to one persistence, so while this object
        // lives it affects each write that goes through the manager.
        PersistenceFileManager::SetWriteFunction([](int, const void*, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
    }
    // An empty function brings back normal writing, also when an assertion leaves the test early.
    ~FullDisk() { PersistenceFileManager::SetWriteFunction({}); }
};

TEST_F(PersistenceTest, AFailedWriteFaultsTheFlushAndKeepsThePreviousSave) {
    auto persistence = MakeLoaded();
    persistence->GameSaveFile()->Model()->PlayerModel->SetKarma(1);
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    const std::string before = ReadFile(env.SavePath());

    persistence->GameSaveFile()->Model()->PlayerModel->SetKarma(2);
    {
        // The block ends the full disk before the last flush, which then has to succeed with the
        // same persistence object.
        LogCapture logs;
        FullDisk full;
        auto flushing = persistence->Flush(false);
        EXPECT_TRUE(FaultedWith<Engine::IOException>(flushing));
    }
    EXPECT_EQ(ReadFile(env.SavePath()), before);
    EXPECT_EQ(FileNames(env.SaveFolder()), std::vector<std::string>{"ActiveSave.json"});

    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    // The karma set before the failed flush is still in the model, so trying again is enough to
    // store it.
    EXPECT_EQ(StoredJson()["model"]["playerModel"]["karma"], 2);
}

// Flush stamps the model with the version that was loaded for, while Overwrite stores exactly what
// it is given, so 0.18.0 must remain in the file.
TEST_F(PersistenceTest, OverwriteWritesTheGivenFileAsItIsAndMakesItTheLoadedOne) {
    auto persistence = MakeLoaded();
    auto replacement = std::make_shared<GameSaveFile<GameSaveData>>();
    replacement->Model()->Id = "replacement";
    replacement->Model()->UpdateVersion(SemanticVersion{0, 18, 0});

    ASSERT_TRUE(persistence->Overwrite(replacement).IsCompletedSuccessfully());
    EXPECT_EQ(persistence->GameSaveFile(), replacement);
    EXPECT_EQ(StoredJson()["model"]["id"], "replacement");
    EXPECT_EQ(StoredJson()["model"]["version"], "0.18.0") << "no version stamp";
}

// After a failed overwrite neither the old model nor the replacement is loaded, although the old
// file is intact. A caller has to load again before it can flush a save.
TEST_F(PersistenceTest, OverwriteWhoseWriteFailsFaultsAndLeavesNoSaveLoadedAndTheOldFileOnDisk) {
    auto persistence = MakeLoaded();
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    const std::string before = ReadFile(env.SavePath());
    LogCapture logs;
    FullDisk full;

    auto overwriting = persistence->Overwrite(std::make_shared<GameSaveFile<GameSaveData>>());

    EXPECT_TRUE(FaultedWith<Engine::IOException>(overwriting));
    EXPECT_EQ(persistence->GameSaveFile(), nullptr);
    EXPECT_EQ(ReadFile(env.SavePath()), before);
}

// A missing argument is logged as an exception, but the task still completes successfully, so the
// log is the only sign of it.
TEST_F(PersistenceTest, OverwriteWithNoFileLogsAndChangesNothing) {
    auto persistence = MakeLoaded();
    auto loaded = persistence->GameSaveFile();
    LogCapture logs;
    EXPECT_TRUE(persistence->Overwrite(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(logs.Count(LogType::Exception, "gameSaveFile"), 1);
    EXPECT_EQ(persistence->GameSaveFile(), loaded);
    EXPECT_FALSE(std::filesystem::exists(env.SavePath()));
}

// A flush started on a worker cannot read the model there, because the main thread may be changing
// it. The snapshot is posted to the main thread, and this test shows that it is taken when that
// thread runs it and not when Flush was called.
TEST_F(PersistenceTest, AFlushFromAWorkerWritesTheModelAsTheMainThreadHasItWhenItsTurnComes) {
    auto persistence = MakeLoaded();
    auto model = persistence->GameSaveFile()->Model();
    std::thread::id flushRaisedOn;
    // A default thread id equals no running thread, so the last check also fails if the handler
    // never ran.
    persistence->OnFlush().Add([&](bool) { flushRaisedOn = std::this_thread::get_id(); });

    Engine::Task<> flushing;
    std::thread worker([&] { flushing = persistence->Flush(true); });
    // Joining makes the task assigned on the worker visible here, and shows that Flush returned
    // without waiting for the main thread.
    worker.join();
    EXPECT_FALSE(flushing.IsCompleted()) << "the snapshot waits for the main thread";
    EXPECT_FALSE(std::filesystem::exists(env.SavePath()));

    model->PlayerModel->SetKarma(77);  // the main thread goes on changing the model meanwhile
    ASSERT_TRUE(mainThread->PumpUntilDone(flushing));
    flushing.Wait();
    ASSERT_TRUE(flushing.IsCompletedSuccessfully()) << FaultMessage(flushing);
    EXPECT_EQ(StoredJson()["model"]["playerModel"]["karma"], 77);
    EXPECT_EQ(flushRaisedOn, std::this_thread::get_id()) << "handlers read the model on the main thread";
}

/// Holds every worker of the task runner until released, so a job posted meanwhile waits its turn.
class BusyWorkers {
public:
    BusyWorkers() {
        // Sixteen jobs hold every worker as long as the runner has no more than sixteen threads.
        for (int i = 0; i < 16; ++i) {
            Quorvane::Threading::TaskRunner::Instance().Post([gate = gate] {
                std::unique_lock lock(gate->mutex);
                // The condition covers wake-ups without a notification, and jobs that start after
                // the release and must not wait at all.
                gate->released.wait(lock, [&] { return gate->open; });
            });
        }
    }
    // Releasing again after an explicit Release does no harm. Without it, a test that left early
    // would leave the workers blocked for good.
    ~BusyWorkers() { Release(); }
    void Release() {
        {
            std::lock_guard lock(gate->mutex);
            gate->open = true;
        }
        // The lock is given up first, so a woken job can take the mutex at once.
        gate->released.notify_all();
    }

private:
    // Shared with the waiting jobs, which may still be leaving the wait when this object is gone.
    struct Gate {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

// Sets up two flushes whose writes would finish in the wrong order. The worker's flush takes its
// snapshot with karma 1 and waits for a blocked worker, while the flush with karma 2 runs on the
// main thread and completes. When the older write gets its turn it must notice that it was
// overtaken and leave the file alone.
TEST_F(PersistenceTest, AWorkerFlushOvertakenByANewerFlushDoesNotWriteItsOlderSnapshot) {
    auto persistence = MakeLoaded();
    auto model = persistence->GameSaveFile()->Model();
    model->PlayerModel->SetKarma(1);
    Engine::Task<> older;
    {
        BusyWorkers busy;
        std::thread worker([&] { older = persistence->Flush(false); });
        worker.join();
        mainThread->Pump();  // the snapshot with karma 1 is taken; its write waits for a worker

        model->PlayerModel->SetKarma(2);
        // This completes although the workers are held, because a flush on the main thread writes
        // on that thread.
        ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
        busy.Release();
        older.Wait();
    }
    // Being overtaken is no error: the older task succeeds, since a newer state is already on
    // disk.
    EXPECT_TRUE(older.IsCompletedSuccessfully());
    EXPECT_EQ(StoredJson()["model"]["playerModel"]["karma"], 2);
}

// Uses the same blocking to let a delete run between snapshot and write. A pending write that took
// no notice of the delete would create the file again, and the next start would load a save that
// the player had removed.
TEST_F(PersistenceTest, AWorkerFlushStillPendingWhenTheSaveIsDeletedDoesNotBringTheFileBack) {
    auto persistence = MakeLoaded();
    Engine::Task<> pending;
    {
        BusyWorkers busy;
        std::thread worker([&] { pending = persistence->Flush(false); });
        worker.join();
        mainThread->Pump();

        ASSERT_TRUE(persistence->Delete().IsCompletedSuccessfully());
        busy.Release();
        pending.Wait();
    }
    EXPECT_FALSE(std::filesystem::exists(env.SavePath()));
    EXPECT_EQ(persistence->GameSaveFile(), nullptr);
}

// Preferences do not depend on a loaded save, so the user id still reaches the disk. OnFlush is
// not raised, as its handlers expect a model to read.
TEST_F(PersistenceTest, AFlushWithoutALoadedSaveSavesOnlyThePreferences) {
    auto persistence = Make();
    int raised = 0;
    persistence->OnFlush().Add([&](bool) { ++raised; });
    persistence->UpdateLastUsedUserId("player-7");

    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());

    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(std::filesystem::exists(env.SavePath()));
    EXPECT_NE(ReadFile(env.Root() / "prefs.json").find("player-7"), std::string::npos);
}

// Both files are removed after the first flush, so whatever exists at the end was written by the
// second one. Setting the same user id again does not count as a change, and the preferences file
// stays away.
TEST_F(PersistenceTest, AFlushWithUnchangedPreferencesWritesOnlyTheSave) {
    auto persistence = MakeLoaded();
    persistence->UpdateLastUsedUserId("player-7");
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    std::filesystem::remove(env.Root() / "prefs.json");
    std::filesystem::remove(env.SavePath());

    persistence->UpdateLastUsedUserId("player-7");
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());

    EXPECT_TRUE(std::filesystem::exists(env.SavePath()));
    EXPECT_FALSE(std::filesystem::exists(env.Root() / "prefs.json"));
}

// Handlers learn from the flag whether an upload is forced. The check inside the handler fixes the
// order: the save file already exists when they run.
TEST_F(PersistenceTest, AFlushRaisesOnFlushWithItsUploadFlagOnceTheWriteHasStarted) {
    auto persistence = MakeLoaded();
    std::vector<bool> flags;
    persistence->OnFlush().Add([&](bool forceUpload) {
        flags.push_back(forceUpload);
        EXPECT_TRUE(std::filesystem::exists(env.SavePath()));
    });
    ASSERT_TRUE(persistence->Flush(true).IsCompletedSuccessfully());
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

// A handler of OnFlush (the cloud upload) takes the model's text from the flush instead of writing the
// model again on the main thread: it must be the model's text exactly, with or without a cloud stamp in
// the file, and also when the write failed.
TEST_F(PersistenceTest, DuringOnFlushAFlushOnTheMainThreadOffersTheModelsTextAsItWroteIt) {
    auto persistence = MakeLoaded();
    auto& model = *persistence->GameSaveFile()->Model();
    // Larger than one of the pieces the text is written in.
    for (int item = 0; item < 8'000; ++item)
        model.PlayerModel->Inventory()->Items["booster_" + std::to_string(item)] = item;
    // Collects the text once per flush, with the word none standing for a flush that offered
    // nothing, so the final comparison also catches a missing text.
    std::vector<std::string> offered;
    persistence->OnFlush().Add([&](bool) {
        const auto text = persistence->FlushingText();
        offered.push_back(text ? text->ModelText() : "none");
    });
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    const StorageMetadata stamp{"user/u/CloudSave_u", std::chrono::system_clock::now(),
                                std::chrono::system_clock::now(), 7};
    // The second flush has a stamp in the file next to the model, and the offered text must still
    // be the model alone.
    persistence->GameSaveFile()->UpdateMetadata(&stamp);
    ASSERT_TRUE(persistence->Flush(true).IsCompletedSuccessfully());
    {
        LogCapture logs;
        FullDisk full;
        // The third flush fails to write but still raises OnFlush, so a handler can work with a
        // model that did not reach the local disk.
        EXPECT_TRUE(FaultedWith<Engine::IOException>(persistence->Flush(false)));
    }
    // Written after the three flushes, which left the model's content as it was, so a single text
    // serves as the expectation for each of them.
    const std::string modelText = Quorvane::Persistence::JsonTextWriter::Write(model);
    ASSERT_GT(modelText.size(), 100'000u);
    EXPECT_EQ(offered, (std::vector<std::string>{modelText, modelText, modelText}));
    EXPECT_EQ(persistence->FlushingText(), nullptr) << "only while OnFlush is raised";
}

// Version 0.10.0 needs a migration, and that has to run on the main thread. Started from a worker,
// the first load therefore stays pending until the test pumps, which leaves time for the second
// call.
TEST_F(PersistenceTest, ASecondLoadWhileOneRunsFailsAndTheFirstGoesOn) {
    Store(R"({"model":{"id":"stored","version":"0.10.0"}})");
    auto persistence = Make();
    Engine::Task<> first;
    std::thread worker([&] { first = persistence->Load(AppVersion, false); });
    worker.join();
    ASSERT_FALSE(first.IsCompleted()) << "the migration waits for the main thread";

    auto second = persistence->Load(AppVersion, false);
    EXPECT_TRUE(FaultedWith<Engine::InvalidOperationException>(second));
    EXPECT_EQ(FaultMessage(second), "GameSaveFile<GameSaveData> is being loaded.");

    ASSERT_TRUE(mainThread->PumpUntilDone(first));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(persistence->GameSaveFile()->Model()->Id, "stored");
    // Loading once more shows that neither the refused call nor the finished one left the
    // persistence marked as loading.
    EXPECT_TRUE(persistence->Load(AppVersion, true).IsCompletedSuccessfully()) << "the flag was cleared";
}

// The old step with the number 1 is not converted, so the current Steps list stays empty. The
// model keeps its stored 0.10.0, while LoadedVersion gives the version that was asked for, so the
// two differ in this mode.
TEST_F(PersistenceTest, LoadWithSkipMigrationReadsTheModelAsStoredAndReportsTheTargetVersion) {
    Store(R"({"model":{"id":"old","version":"0.10.0","gameSessionData":{"tutorial":{"dynamic":)"
          R"({"steps":[{"stepId":1}]}}}}})");
    auto persistence = Make();
    ASSERT_TRUE(persistence->Load(AppVersion, true).IsCompletedSuccessfully());
    auto model = persistence->GameSaveFile()->Model();
    EXPECT_EQ(model->Version(), (SemanticVersion{0, 10, 0}));
    EXPECT_TRUE(model->GameSessionData->Tutorial->Steps.empty());
    EXPECT_EQ(persistence->LoadedVersion(), AppVersion);
}

// A failing migration is treated differently from an unreadable file: the load faults, the file
// stays under its name instead of being kept aside, and the save loaded before remains in use. The
// stored text is valid JSON with a word where the migration expects the list of stages.
TEST_F(PersistenceTest, AMigrationErrorFailsTheLoadAndKeepsTheLoadedSaveAndTheFile) {
    auto persistence = MakeLoaded();
    auto loaded = persistence->GameSaveFile();
    const std::string broken = R"({"model":{"version":"0.10.0","gameContextsData":[{"key":0,"value":)"
                               R"({"mapData":{"stages":{"stages":"none"}}}}]}})";
    Store(broken);

    auto loading = persistence->Load(AppVersion, false);

    EXPECT_TRUE(FaultedWith<Engine::FormatException>(loading));
    EXPECT_EQ(persistence->GameSaveFile(), loaded);
    EXPECT_EQ(ReadFile(env.SavePath()), broken);
    // The flag has to be cleared on the failure path too, or the migration would seem to be
    // running for ever.
    EXPECT_FALSE(persistence->GameSaveMigration().IsMigrationInProgress());
}

// The exact text is compared, so the order of the members and the absence of spaces are part of
// the check. The value 0.5 is exact in binary and prints without rounding digits.
TEST_F(PersistenceTest, SettingsAreStoredAsCompactJsonUnderTheirKeyAndReadBack) {
    auto persistence = Make();
    EXPECT_EQ(persistence->LoadSettings<OptionsRecord>().language, "en") << "defaults when none are stored";

    persistence->UpdateSettings(OptionsRecord{"fr", 0.5f});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Settings"), R"({"language":"fr","musicVolume":0.5})");
    const auto read = persistence->LoadSettings<OptionsRecord>();
    EXPECT_EQ(read.language, "fr");
    EXPECT_FLOAT_EQ(read.musicVolume, 0.5f);

    // The stored string null is valid JSON but no options record, and reading it gives the
    // defaults.
    Engine::PlayerPrefs::SetString("Settings", "null");
    EXPECT_EQ(persistence->LoadSettings<OptionsRecord>().language, "en");
}

TEST_F(PersistenceTest, TheLastUsedUserIdIsKeptUnderUserId) {
    auto persistence = Make();
    EXPECT_EQ(persistence->GetLastKnownUserId(), "");
    persistence->UpdateLastUsedUserId("user-42");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserId"), "user-42");
    EXPECT_EQ(persistence->GetLastKnownUserId(), "user-42");
}

// Asking too early gives the zero version and a logged error, not an exception.
TEST_F(PersistenceTest, LoadedVersionWithoutALoadedSaveLogsAnErrorAndReturnsTheField) {
    auto persistence = Make();
    LogCapture logs;
    EXPECT_EQ(persistence->LoadedVersion(), SemanticVersion::ZeroVersion);
    EXPECT_EQ(logs.Count(LogType::Error, "Failed to get LoadedVersion. Reason: no game file loaded"), 1);
}

// After a delete there is no loaded save, so a flush succeeds without creating a file.
TEST_F(PersistenceTest, DeleteForgetsTheSaveAndRemovesItsFile) {
    auto persistence = MakeLoaded();
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    ASSERT_TRUE(persistence->Delete().IsCompletedSuccessfully());
    EXPECT_EQ(persistence->GameSaveFile(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(env.SavePath()));
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    EXPECT_FALSE(std::filesystem::exists(env.SavePath())) << "nothing to write until the next load";
}

using Builder = Quorvane::Persistence::Persistence<GameSaveData>::Builder;

// Each half leaves out one required part. The messages are compared in full to show which part the
// builder missed, and FAIL leaves the test if building succeeds after all.
TEST_F(PersistenceTest, TheBuilderRefusesToBuildWithoutMigrationsOrCryptography) {
    try {
        Builder().WithCryptography().Build<::Persistence>();
        FAIL() << "built without migrations";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Migrations not defined.");
    }
    try {
        Builder().WithMigrations(std::make_unique<VelmoraSaveMigration>()).Build<::Persistence>();
        FAIL() << "built without cryptography";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Persistence cryptography mode not defined.");
    }
}

// Checks the defaults that the builder supplies, as it is given neither a file name nor a
// formatting. Building does not load anything.
TEST_F(PersistenceTest, TheBuilderMakesTheGamesPersistenceOfActiveSaveJson) {
    auto persistence = Builder()
                           .WithMigrations(std::make_unique<VelmoraSaveMigration>())
                           .WithCryptography()
                           .Build<::Persistence>();
    EXPECT_EQ(persistence->SaveFileName(), "ActiveSave.json");
    EXPECT_EQ(persistence->JsonFormatting(), Quorvane::Persistence::JsonFormatting::None);
    EXPECT_EQ(persistence->GameSaveFile(), nullptr);
}

}  // namespace

namespace {

// A case name and the text found under the "Settings" key.
struct DamagedOptionsCase {
    const char* name;
    std::string stored;
};

class DamagedOptionsTest : public PersistenceTest,
                           public ::testing::WithParamInterface<DamagedOptionsCase> {};

// The options are read twice on purpose. The first read moves the text to a file and removes the
// key, so the second finds nothing stored and gives the defaults without another warning or
// another file.
TEST_P(DamagedOptionsTest, GiveTheDefaultsWithOneWarningAndAreKeptAside) {
    auto persistence = Make();
    Engine::PlayerPrefs::SetString("Settings", GetParam().stored);
    LogCapture logs;

    EXPECT_EQ(persistence->LoadSettings<OptionsRecord>().language, "en");
    EXPECT_EQ(persistence->LoadSettings<OptionsRecord>().language, "en")
        << "read a second time, as start-up does";

    EXPECT_EQ(logs.Count(LogType::Warning, "The player options could not be read"), 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Settings"));
    std::vector<std::string> kept;
    // Filters by prefix because the folder may hold other files. Exactly one match shows that the
    // second read kept nothing further.
    for (const auto& name : FileNames(env.SaveFolder())) {
        if (name.starts_with("Settings.broken-"))
            kept.push_back(name);
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(env.SaveFolder() / kept[0]), GetParam().stored);
}

// The three texts fail in different ways: as JSON, by the type of a member, and by 300 nested
// arrays, which a reader without a depth limit would follow down.
INSTANTIATE_TEST_SUITE_P(Stored, DamagedOptionsTest,
                         ::testing::Values(DamagedOptionsCase{"NotJson", "garbage{"},
                                           DamagedOptionsCase{"WrongType", R"({"language":5})"},
                                           DamagedOptionsCase{"NestedTooDeep",
                                                              std::string(300, '[') + std::string(300, ']')}),
                         [](const auto& info) { return info.param.name; });

// Here the preferences file holds the options as a JSON value directly, not as a string. Odd
// spacing and the number 12.50 would change if the value were parsed and written again, so the
// copy has to come from the original characters.
TEST_F(PersistenceTest, OptionsStoredAsAnotherKindOfValueAreKeptAsideAsTheFileHeldThem) {
    for (const std::string stored :
         {R"({ "language" : "de",  "isSoundActive": false })", "[1, 2 ]", "12.50", "true", "null"}) {
        SCOPED_TRACE(stored);
        // The folder is emptied for each text, so the check for a single file below counts this
        // round alone.
        std::filesystem::remove_all(env.SaveFolder());
        std::filesystem::create_directories(env.SaveFolder());
        WriteFile(Engine::PlayerPrefs::FilePath(), "{\"UserId\": \"u\",\n \"Settings\":  " + stored + " }");
        // The path is set again after the file was written by hand, so that the preferences are
        // taken from this new text.
        Engine::PlayerPrefs::SetFilePath(Engine::PlayerPrefs::FilePath());
        auto persistence = Make();
        LogCapture logs;

        EXPECT_EQ(persistence->LoadSettings<OptionsRecord>().language, "en");
        EXPECT_EQ(logs.Count(LogType::Warning, "The player options could not be read"), 1);
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Settings"));
        const auto names = FileNames(env.SaveFolder());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("Settings.broken-")) << names[0];
        EXPECT_EQ(ReadFile(env.SaveFolder() / names[0]), stored) << "kept byte for byte";
    }
}

// The stored save has a member that this version does not know and would lose on writing. Loading
// leaves the file alone, the first flush makes the copy before replacing it, and the second flush
// must not make another.
TEST_F(PersistenceTest, ASaveOfANewerVersionIsCopiedAsideBeforeItIsFirstWrittenOver) {
    const std::string newer = cryptographer.Encrypt(
        R"({"model":{"id":"future","version":"9.0.0","versionHistory":["9.0.0"],"newMember":{"x":1}}})");
    Store(newer);
    auto persistence = MakeLoaded();
    EXPECT_EQ(persistence->GameSaveFile()->Model()->Id, "future");
    EXPECT_EQ(ReadFile(env.SavePath()), newer) << "loading writes nothing";
    LogCapture logs;

    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());

    std::vector<std::string> kept;
    for (const auto& name : FileNames(env.SaveFolder())) {
        // The name of the copy carries the version that wrote the save, followed by a further part
        // that the test leaves open.
        if (name.starts_with("ActiveSave.json.from-9.0.0-"))
            kept.push_back(name);
    }
    ASSERT_EQ(kept.size(), 1u) << "one copy, before the first write only";
    EXPECT_EQ(ReadFile(env.SaveFolder() / kept[0]), newer);
    EXPECT_EQ(logs.Count(LogType::Warning, "written by version 9.0.0"), 1);
    // The flushed save now carries this version's number, so the next load has no reason to treat
    // it as newer.
    EXPECT_EQ(StoredJson()["model"]["version"], AppVersion.ToString());
}

// The stored version equals the running one, which is the limit of the rule: a copy is made for a
// strictly newer save only.
TEST_F(PersistenceTest, ASaveOfThisOrAnOlderVersionIsWrittenOverWithoutACopy) {
    Store(cryptographer.Encrypt(R"({"model":{"id":"old","version":"0.20.0"}})"));
    auto persistence = MakeLoaded();
    ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    EXPECT_EQ(FileNames(env.SaveFolder()), std::vector<std::string>{"ActiveSave.json"});
}

}  // namespace
