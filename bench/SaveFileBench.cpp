#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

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

const SemanticVersion AppVersion{0, 20, 0};

/// The benchmark's thread is the main thread, so a flush serialises, encrypts and writes within the call.
class InlineMainThread final : public Quorvane::Threading::IMainThread {
public:
    Engine::SynchronizationContext* Context() const override { return nullptr; }
    bool IsOnMainThread() const override { return true; }
    void Initialize(bool) override {}
    void Schedule(std::function<void()> action) override { action(); }
    Engine::Task<> ScheduleTask(std::function<void()> action) override {
        action();
        return Engine::Task<>::CompletedTask();
    }
    void Destroy() override {}
};

/// A save folder and preferences file of their own, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        path = std::filesystem::temp_directory_path() / ("velmora-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Engine::Application::SetVersion(AppVersion.ToString());
        Engine::PlayerPrefs::SetFilePath(path / "prefs.json");
        Quorvane::Persistence::PersistenceFileManager::Initialize(path);
        Engine::Debug::SetConsoleOutput(false);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }

private:
    std::filesystem::path path;
};

std::unique_ptr<::Persistence> MakePersistence() {
    return std::make_unique<::Persistence>(
        std::make_unique<VelmoraSaveMigration>(), std::make_unique<InlineMainThread>(),
        std::make_unique<Quorvane::Persistence::StringCryptographer>(), "ActiveSave.json");
}

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, '0') + text;
}

/// Fills the save as a player some weeks into the game would have it: six restaurants opened, a few
/// hundred stages played, a long purchase log and the analytics events already sent.
void FillLikeAnActivePlayer(GameSaveData& save) {
    const auto now = std::chrono::system_clock::now();

    auto& player = *save.PlayerModel;
    player.SetKarma(37);
    player.HardCurrency()->TotalEarned = 1800;
    player.HardCurrency()->Current = 1250;
    player.Energy()->Energy = 23;
    player.Energy()->LastRechargeTime = now - std::chrono::minutes(7);
    player.Energy()->LastDailyRestartTime = now - std::chrono::hours(3);
    player.Energy()->DailyWatchedRewardedVideos = 2;
    player.Energy()->HardCurrencyCost = 15;
    for (int map = 0; map < 6; ++map) {
        auto& wallet = player.SoftCurrencyWallets()[static_cast<MapId>(map)];
        wallet.Current = 1500 + map * 48211;
        wallet.TotalEarned = wallet.Current * 3;
    }
    for (int item = 0; item < 120; ++item)
        player.Inventory()->Items["booster_" + Padded(item, 3)] = item % 7 + 1;
    for (int purchase = 0; purchase < 110; ++purchase) {
        player.IAPData()->CompletePurchases.push_back(CompletePurchaseData(
            "com.quorvane.velmora.gems_pack_" + std::to_string(purchase % 6),
            "GPA.3345-" + Padded(purchase * 7919 % 10000, 4) + "-" + Padded(purchase * 104729 % 10000, 4) +
                "-" + Padded(purchase * 1299709 % 100000, 5),
            true));
    }
    player.IAPData()->PendingPurchases.emplace_back("com.quorvane.velmora.starter_bundle", std::nullopt);
    player.IAPData()->PendingPurchases.back().UpdateTransactionId("GPA.3345-0001-0002-00003");
    player.IAPData()->LimitedTimeOffers.resize(24);

    for (int event = 0; event < 700; ++event)
        save.AnalyticsModel->UniqueAnalyticsSent.insert("stage_complete_r" + std::to_string(event % 6) +
                                                        "_s" + Padded(event, 3) + "_first");

    auto& session = *save.GameSessionData;
    session.ActiveMapId = MapId::Restaurant5;
    for (int step = 0; step < 40; ++step)
        session.Tutorial->Steps.emplace_back("TutorialStep" + Padded(step, 2), step < 36);
    for (int achievement = 0; achievement < 80; ++achievement)
        session.AchievementData->CompletedAchievementIds.insert(achievement * 3);
    for (int stage = 0; stage < 360; ++stage)
        session.StageManagerData->Stages.push_back(
            StageData(stage, stage < 330 ? StageProgress::Completed : StageProgress::Unlocked, 1 + stage % 4,
                      stage < 330 ? 3 : 0));
    session.StageManagerData->HighestStage = 329;
    session.RestaurantManagerData->HighestUnlockedRestaurant = 5;
    for (int restaurant = 0; restaurant < 6; ++restaurant) {
        session.RecipesUnlockedProgressData->Recipes[restaurant] = RecipesUnlockedData(24, 6);
    }
    for (int map = 0; map < 6; ++map) {
        auto* context = save.CreateGameContextModel(static_cast<MapId>(map));
        context->SetLastSessionExitTime(now - std::chrono::hours(map * 5));
    }
}

/// A loaded persistence holding the filled save, written once.
std::unique_ptr<::Persistence> FilledPersistence() {
    auto persistence = MakePersistence();
    persistence->Load(AppVersion, false).Result();
    FillLikeAnActivePlayer(*persistence->GameSaveFile()->Model());
    persistence->Flush(false).Result();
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
/// flush makes them.
void SerializeAndEncryptARealisticSave(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence();
    auto file = persistence->GameSaveFile();
    Quorvane::Persistence::StringCryptographer cryptographer;
    for (auto _ : state) {
        file->Model()->UpdateVersion(AppVersion);
        std::string text = cryptographer.Encrypt(Quorvane::Persistence::JsonTextWriter::Write(*file));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(SerializeAndEncryptARealisticSave)->Unit(benchmark::kMillisecond);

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

/// A flush with unchanged preferences and, in the same run and alternating with it, the floor for a
/// file of the same size; the ratio is what the flush costs beyond the disk.
void FlushPairedWithTheFloor(benchmark::State& state) {
    BenchFolder folder;
    auto persistence = FilledPersistence();
    const auto saveFolder = Quorvane::Persistence::PersistenceFileManager::DefaultDirectory();
    const std::string sameSize(std::filesystem::file_size(saveFolder / "ActiveSave.json"), 'x');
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
}
BENCHMARK(FlushPairedWithTheFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
