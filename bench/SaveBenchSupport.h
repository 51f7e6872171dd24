#pragma once

// What the save benchmarks share: a folder of their own, and a save as a player some weeks into the game
// would have it.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/threading/IMainThread.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"

namespace SaveBench {

inline const SemanticVersion AppVersion{0, 20, 0};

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
    explicit BenchFolder(const std::string& name = "velmora-save-bench") {
        path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Engine::Application::SetVersion(AppVersion.ToString());
        Engine::PlayerPrefs::SetFilePath(path / "prefs.json");
        Quorvane::Persistence::PersistenceFileManager::Initialize(path);
        Engine::Debug::SetConsoleOutput(false);
    }
    const std::filesystem::path& Path() const { return path; }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }

private:
    std::filesystem::path path;
};

inline std::unique_ptr<::Persistence> MakePersistence() {
    return std::make_unique<::Persistence>(
        std::make_unique<VelmoraSaveMigration>(), std::make_unique<InlineMainThread>(),
        std::make_unique<Quorvane::Persistence::StringCryptographer>(), "ActiveSave.json");
}

inline std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, '0') + text;
}

/// Fills the save as a player some weeks into the game would have it: six restaurants opened, a few
/// hundred stages played, a long purchase log and the analytics events already sent. `scale` multiplies
/// the inventory, the purchase log, the sent events and the stages, for saves ten or a hundred times as
/// large.
inline void FillLikeAnActivePlayer(GameSaveData& save, int scale = 1) {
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
    for (int item = 0; item < 120 * scale; ++item)
        player.Inventory()->Items["booster_" + Padded(item, 3)] = item % 7 + 1;
    for (int purchase = 0; purchase < 110 * scale; ++purchase) {
        player.IAPData()->CompletePurchases.push_back(CompletePurchaseData(
            "com.quorvane.velmora.gems_pack_" + std::to_string(purchase % 6),
            "GPA.3345-" + Padded(purchase * 7919 % 10000, 4) + "-" + Padded(purchase * 104729 % 10000, 4) +
                "-" + Padded(purchase * 1299709 % 100000, 5),
            true));
    }
    player.IAPData()->PendingPurchases.emplace_back("com.quorvane.velmora.starter_bundle", std::nullopt);
    player.IAPData()->PendingPurchases.back().UpdateTransactionId("GPA.3345-0001-0002-00003");
    player.IAPData()->LimitedTimeOffers.resize(24);

    for (int event = 0; event < 700 * scale; ++event)
        save.AnalyticsModel->UniqueAnalyticsSent.insert("stage_complete_r" + std::to_string(event % 6) +
                                                        "_s" + Padded(event, 3) + "_first");

    auto& session = *save.GameSessionData;
    session.ActiveMapId = MapId::Restaurant5;
    for (int step = 0; step < 40; ++step)
        session.Tutorial->Steps.emplace_back("TutorialStep" + Padded(step, 2), step < 36);
    for (int achievement = 0; achievement < 80; ++achievement)
        session.AchievementData->CompletedAchievementIds.insert(achievement * 3);
    const int stages = 360 * scale;
    const int completed = stages - 30;
    for (int stage = 0; stage < stages; ++stage)
        session.StageManagerData->Stages.push_back(
            StageData(stage, stage < completed ? StageProgress::Completed : StageProgress::Unlocked,
                      1 + stage % 4, stage < completed ? 3 : 0));
    session.StageManagerData->HighestStage = completed - 1;
    session.RestaurantManagerData->HighestUnlockedRestaurant = 5;
    for (int restaurant = 0; restaurant < 6; ++restaurant) {
        session.RecipesUnlockedProgressData->Recipes[restaurant] = RecipesUnlockedData(24, 6);
    }
    for (int map = 0; map < 6; ++map) {
        auto* context = save.CreateGameContextModel(static_cast<MapId>(map));
        context->SetLastSessionExitTime(now - std::chrono::hours(map * 5));
    }
}

}  // namespace SaveBench
