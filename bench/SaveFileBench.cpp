#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/SaveBenchSupport.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/threading/IMainThread.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"

namespace {

using namespace SaveBench;

/// A loaded persistence holding the filled save (`scale` times the active player's), written once.
std::unique_ptr<::Persistence> FilledPersistence(int scale = 1) {
    auto persistence = MakePersistence();
    persistence->Load(AppVersion, false).Result();
    FillLikeAnActivePlayer(*persistence->GameSaveFile()->Model(), scale);
    persistence->Flush(false).Result();
    // Loaded again, as a returning player's save is: its records are laid out in memory as reading the
    // file lays them out, not as the filling above scattered them.
    persistence->Load(AppVersion, false).Result();
    return persistence;
}

void FlushARealisticSave(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence();
    for (auto _ : state) {
        persistence->Flush(false).Result();
    }
    state.counters["json_bytes"] = static_cast<double>(
        persistence->GameSaveFile()->ToJson(Quorvane::Persistence::JsonFormatting::None).size());
}
BENCHMARK(FlushARealisticSave)->Unit(benchmark::kMillisecond);

void LoadARealisticSave(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence();
    for (auto _ : state) {
        persistence->Load(AppVersion, false).Result();
        benchmark::DoNotOptimize(persistence->GameSaveFile().get());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(
        Quorvane::Persistence::PersistenceFileManager::DefaultDirectory() / "ActiveSave.json"));
}
BENCHMARK(LoadARealisticSave)->Unit(benchmark::kMillisecond);

/// The part of a flush that is not the disk: the version stamp, the JSON text and the encryption, as a
/// flush makes them, for the active player's save and one ten and a hundred times as large.
void SerializeAndEncryptARealisticSave(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence(static_cast<int>(state.range(0)));
    auto file = persistence->GameSaveFile();
    Quorvane::Persistence::StringCryptographer cryptographer;
    for (auto _ : state) {
        file->Model()->UpdateVersion(AppVersion);
        std::string text = cryptographer.Encrypt(Quorvane::Persistence::JsonTextWriter::Write(*file));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(SerializeAndEncryptARealisticSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// The disk part of a flush: the companion written and flushed, renamed over the save, the folder flushed.
void WriteTheEncryptedSaveToDisk(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence();
    Quorvane::Persistence::StringCryptographer cryptographer;
    const std::string text = cryptographer.Encrypt(
        persistence->GameSaveFile()->ToJson(Quorvane::Persistence::JsonFormatting::None));
    for (auto _ : state) {
        Quorvane::Persistence::PersistenceFileManager::WriteAllText("ActiveSave.json", text);
    }
}
BENCHMARK(WriteTheEncryptedSaveToDisk)->Unit(benchmark::kMillisecond);

/// The preferences' part of a flush: the store written to its file.
void SaveThePreferences(benchmark::State& state) {
    BenchFolder folder;
    int round = 0;
    for (auto _ : state) {
        Engine::PlayerPrefs::SetString("UserId", "user-" + std::to_string(++round));
        Engine::PlayerPrefs::Save();
    }
}
BENCHMARK(SaveThePreferences)->Unit(benchmark::kMillisecond);

/// The least a durable save can cost on this disk: bytes of the save's size written to a companion,
/// flushed, renamed over the file, and the folder flushed.
void WriteTheFloor(const std::filesystem::path& folder, const std::string& bytes) {
    const auto file = folder / "Floor.json";
    const auto temp = folder / "Floor.json.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), file.c_str()) != 0)
        throw std::runtime_error("the floor file could not be written");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0)
        throw std::runtime_error("the floor's folder could not be flushed");
}

/// A flush with unchanged preferences and, in the same run and alternating with it, the floor for the
/// same bytes; the ratio is what the flush costs beyond the disk. The argument scales the
/// active player's save (1, 10 and 100 times).
void FlushPairedWithTheFloor(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence(static_cast<int>(state.range(0)));
    const auto saveFolder = Quorvane::Persistence::PersistenceFileManager::DefaultDirectory();
    // The very bytes the flush writes (a fresh IV aside): a disk may take a run of one repeated byte
    // faster than a cipher text of the same size.
    const std::string sameSize = *Quorvane::Persistence::PersistenceFileManager::Read("ActiveSave.json");
    using Clock = std::chrono::steady_clock;
    Clock::duration flush{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        persistence->Flush(false).Result();
        const auto flushed = Clock::now();
        WriteTheFloor(saveFolder, sameSize);
        floor += Clock::now() - flushed;
        flush += flushed - start;
    }
    const auto perIteration = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["flush_us"] = perIteration(flush);
    state.counters["floor_us"] = perIteration(floor);
    state.counters["flush_per_floor"] = perIteration(flush) / perIteration(floor);
    state.counters["file_bytes"] = static_cast<double>(sameSize.size());
}
BENCHMARK(FlushPairedWithTheFloor)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
