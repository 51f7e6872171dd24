// The save path under a file layer that fails each of its system calls in turn, and one that cuts the
// power after each: a restart loads the last acknowledged save or the one that was being written, whole,
// never an older, broken or empty one.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "persistence/tests/PersistenceTestSupport.h"
#include "persistence/tests/SaveFileTestSupport.h"

using PersistenceTesting::FileNames;
using PersistenceTesting::ReadFile;
using PersistenceTesting::WriteFile;
using Quorvane::Persistence::PersistenceFileManager;
using Quorvane::Persistence::StringCryptographer;
using SaveFileTesting::ManualMainThread;
using SaveFileTesting::SaveEnvironment;

namespace {

const SemanticVersion AppVersion{0, 20, 0};

enum class Call { Write, SyncFile, Rename, SyncFolder };

const char* NameOf(Call call) {
    switch (call) {
        case Call::Write:
            return "write";
        case Call::SyncFile:
            return "fsync";
        case Call::Rename:
            return "rename";
        case Call::SyncFolder:
            return "folder fsync";
    }
    return "?";
}

/// What happens at the call.
enum class Fault {
    Fails,         ///< it fails with EIO, doing nothing
    FailsHalfWay,  ///< a write puts half of its bytes down, then fails with ENOSPC
    PowerCut,      ///< it is done, then the power goes: what was not synced is lost
};

/// Thrown by the layer where the power goes; the writer stops there, as the machine would.
struct PowerCut : std::runtime_error {
    PowerCut() : std::runtime_error("the power went") {}
};

/// A file layer over the real one that knows what a power cut would leave of the save folder: a file's
/// bytes as of its last fsync, and the folder's names as of its last fsync (a rename is not durable
/// before). Cut() puts the folder in that state.
class FaultyDisk {
public:
    explicit FaultyDisk(std::filesystem::path folder) : folder(std::move(folder)) {
        MarkAllDurable();
        PersistenceFileManager::SetFileOperations(
            {[this](int fd, const void* data, std::size_t size) { return Write(fd, data, size); },
             [this](int fd) { return SyncFile(fd); },
             [this](const char* from, const char* to) { return Rename(from, to); },
             [this](int fd) { return SyncFolder(fd); }});
    }
    ~FaultyDisk() { PersistenceFileManager::SetFileOperations({}); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// The fault at the next `call` from now on.
    void Arm(Call call, Fault fault) { armed = {call, fault}; }
    bool Fired() const { return fired; }

    /// The folder as the power cut leaves it: durable names holding their durable bytes.
    void Cut() {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(entry.path());
        for (const auto& [name, inode] : durableNames) {
            auto bytes = durableBytes.find(inode);
            // A name whose file was never synced comes back empty, as on a journalled file system.
            WriteFile(folder / name, bytes != durableBytes.end() ? bytes->second : std::string());
        }
        MarkAllDurable();
    }

private:
    struct Armed {
        Call call;
        Fault fault;
    };

    /// Whether the armed fault is at this call: it fires once.
    std::optional<Fault> Take(Call call) {
        if (!armed || armed->call != call)
            return std::nullopt;
        const Fault fault = armed->fault;
        armed.reset();
        fired = true;
        return fault;
    }

    long Write(int fd, const void* data, std::size_t size) {
        const auto fault = Take(Call::Write);
        if (fault == Fault::Fails) {
            errno = EIO;
            return -1;
        }
        if (fault == Fault::FailsHalfWay) {
            // Half of the bytes go down; the next call finds the disk full.
            armed = Armed{Call::Write, Fault::Fails};
            return ::write(fd, data, std::max<std::size_t>(1, size / 2));
        }
        const long written = ::write(fd, data, size);
        if (fault)
            throw PowerCut();
        return written;
    }

    /// The call, unless its fault makes it fail; a power cut comes after it when that is its fault.
    template <class Action>
    int Pass(Call call, Action action) {
        const auto fault = Take(call);
        if (fault && *fault != Fault::PowerCut) {
            errno = EIO;
            return -1;
        }
        const int result = action();
        if (fault)
            throw PowerCut();
        return result;
    }

    int SyncFile(int fd) {
        return Pass(Call::SyncFile, [&] {
            const int result = ::fsync(fd);
            struct stat status {};
            ::fstat(fd, &status);
            durableBytes[status.st_ino] = ReadFile("/proc/self/fd/" + std::to_string(fd));
            return result;
        });
    }

    int Rename(const char* from, const char* to) {
        return Pass(Call::Rename, [&] { return ::rename(from, to); });
    }

    int SyncFolder(int fd) {
        return Pass(Call::SyncFolder, [&] {
            const int result = ::fsync(fd);
            durableNames = Names();
            return result;
        });
    }

    std::map<std::string, ino_t> Names() const {
        std::map<std::string, ino_t> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            struct stat status {};
            ::stat(entry.path().c_str(), &status);
            names[entry.path().filename().string()] = status.st_ino;
        }
        return names;
    }

    void MarkAllDurable() {
        durableNames = Names();
        durableBytes.clear();
        for (const auto& [name, inode] : durableNames)
            durableBytes[inode] = ReadFile(folder / name);
    }

    std::filesystem::path folder;
    std::map<std::string, ino_t> durableNames;
    std::map<ino_t, std::string> durableBytes;
    std::optional<Armed> armed;
    bool fired = false;
};

struct FaultCase {
    Call call;
    Fault fault;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << NameOf(c.call)
               << (c.fault == Fault::Fails          ? " fails"
                   : c.fault == Fault::FailsHalfWay ? " fails half-way"
                                                    : " then the power goes");
}

class SaveFaultInjectionTest : public ::testing::TestWithParam<FaultCase> {
protected:
    std::unique_ptr<::Persistence> Make() {
        return std::make_unique<::Persistence>(std::make_unique<VelmoraSaveMigration>(),
                                               std::make_unique<ManualMainThread>(),
                                               std::make_unique<StringCryptographer>(), "ActiveSave.json");
    }
    /// A new process's load of the save: the karma of the save it holds, or none for a new save.
    std::optional<int> Restart() {
        auto persistence = Make();
        auto loading = persistence->Load(AppVersion, false);
        EXPECT_TRUE(loading.IsCompletedSuccessfully());
        auto file = persistence->GameSaveFile();
        if (!file || file->Model()->PlayerModel->Karma() == 0)
            return std::nullopt;
        return file->Model()->PlayerModel->Karma();
    }
    /// Saves with the karma as its mark; whether the flush was acknowledged.
    static bool Save(::Persistence& persistence, int karma) {
        persistence.GameSaveFile()->Model()->PlayerModel->SetKarma(karma);
        try {
            return persistence.Flush(false).IsCompletedSuccessfully();
        } catch (const PowerCut&) {
            return false;
        }
    }

    SaveEnvironment env;
};

TEST_P(SaveFaultInjectionTest, ARestartLoadsTheLastAcknowledgedSaveOrTheOneBeingWritten) {
    const FaultCase c = GetParam();
    auto persistence = Make();
    ASSERT_TRUE(persistence->Load(AppVersion, false).IsCompletedSuccessfully());
    ASSERT_TRUE(Save(*persistence, 1));
    ASSERT_TRUE(Save(*persistence, 2));

    bool acknowledged = false;
    {
        FaultyDisk disk(env.SaveFolder());
        disk.Arm(c.call, c.fault);
        acknowledged = Save(*persistence, 3);
        ASSERT_TRUE(disk.Fired());
        if (c.fault == Fault::PowerCut)
            disk.Cut();
        else
            EXPECT_FALSE(acknowledged) << "a failed call is reported";
    }
    persistence.reset();

    const std::optional<int> loaded = Restart();
    ASSERT_TRUE(loaded.has_value()) << "a new save started: the player's was lost";
    if (acknowledged)
        EXPECT_EQ(*loaded, 3);
    else
        EXPECT_TRUE(*loaded == 2 || *loaded == 3) << "loaded save " << *loaded;
    for (const auto& name : FileNames(env.SaveFolder()))
        EXPECT_EQ(name.find(".broken-"), std::string::npos) << "a save was damaged: " << name;

    // The game goes on from there, and its next save survives a power cut once acknowledged.
    auto next = Make();
    ASSERT_TRUE(next->Load(AppVersion, false).IsCompletedSuccessfully());
    {
        FaultyDisk disk(env.SaveFolder());
        ASSERT_TRUE(Save(*next, 4));
        disk.Cut();
    }
    EXPECT_EQ(Restart(), 4);
}

std::vector<FaultCase> AllCases() {
    std::vector<FaultCase> cases;
    for (Call call : {Call::Write, Call::SyncFile, Call::Rename, Call::SyncFolder}) {
        cases.push_back({call, Fault::Fails});
        cases.push_back({call, Fault::PowerCut});
    }
    cases.push_back({Call::Write, Fault::FailsHalfWay});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachCall, SaveFaultInjectionTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             std::string name = NameOf(info.param.call);
                             name += info.param.fault == Fault::Fails          ? "Fails"
                                     : info.param.fault == Fault::FailsHalfWay ? "FailsHalfWay"
                                                                               : "ThenPowerCut";
                             std::erase(name, ' ');
                             return name;
                         });

TEST(SaveFaultInjectionSweepTest, APowerCutAfterAnAcknowledgedSaveLosesNothing) {
    SaveEnvironment env;
    auto persistence = std::make_unique<::Persistence>(
        std::make_unique<VelmoraSaveMigration>(), std::make_unique<ManualMainThread>(),
        std::make_unique<StringCryptographer>(), "ActiveSave.json");
    ASSERT_TRUE(persistence->Load(AppVersion, false).IsCompletedSuccessfully());
    FaultyDisk disk(env.SaveFolder());
    for (int karma = 1; karma <= 5; ++karma) {
        persistence->GameSaveFile()->Model()->PlayerModel->SetKarma(karma);
        ASSERT_TRUE(persistence->Flush(false).IsCompletedSuccessfully());
    }
    disk.Cut();
    persistence = std::make_unique<::Persistence>(std::make_unique<VelmoraSaveMigration>(),
                                                  std::make_unique<ManualMainThread>(),
                                                  std::make_unique<StringCryptographer>(), "ActiveSave.json");
    ASSERT_TRUE(persistence->Load(AppVersion, false).IsCompletedSuccessfully());
    EXPECT_EQ(persistence->GameSaveFile()->Model()->PlayerModel->Karma(), 5);
}

}  // namespace
