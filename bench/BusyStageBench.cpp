// The floor at its busiest and a whole stage played by the bot, headless on the loaded map.
//
// BM_BusyStageFrame: one frame with three tables of four seated and their dishes on the stoves, three
// cooks cooking, a line of five groups, the waiter walking with actions queued and a rush on. The state is
// rebuilt, untimed, every few frames, so every timed frame is a busy one.
// "allocs_per_frame" counts the heap allocations the timed frames make on the frame's thread (goal: none
// in steady play); "all_threads_allocs_per_frame" adds those of background threads (the analytics
// writer, for one) that happen to run during the timed frames.
// BM_BotPlaysStageFour: the fifth stage of the default path (90 s, after its 2 s objective banner), started
// by the stage manager and played to its end with the bot at the taps; "realtime_x" is how many times
// faster than real time it plays.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/session/GameSession.h"
#include "bench/AllocationCounter.h"
#include "bench/GameBenchSupport.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "floor/IComboListener.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"
#include "persistence/remote_config/records/StageManagerSettings.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/waiter/IWaiterModel.h"
#include "tests/e2e/bot/Bot.h"
#include "tests/e2e/bot/MapBotFloor.h"
#include "tests/e2e/bot/ModelTaps.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "world/saga_map/ISagaMapModel.h"

using GameBench::ForgetProcess;
using GameBench::HeadlessFrame;
using GameBench::StartHeadlessGame;

namespace {

constexpr int FramesPerSecond = 60;
constexpr std::uint32_t Seed = 12345;
// Timed frames per busy state: well inside the cooking of the first dishes.
constexpr int BusyFrames = 30;
// The stage whose combo settings the rush follows.
constexpr int RushStage = 4;
// The default path's stage the bot plays: 90 s.
constexpr size_t PlayedStage = 4;

/// A headless game on a fresh data folder, stepped until its map is loaded and settled.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& name)
        : dataDir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        // The benchmark starts its stages itself and plays the same groups every run.
        Engine::Random::InitState(Seed);
        if (!StartHeadlessGame(dataDir))
            return;
        map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        model = map != nullptr ? dynamic_cast<MapModel*>(map->Model()) : nullptr;
        // Stages are also set up by hand: the saga map is hidden as a stage start hides it.
        if (ISagaMapModel* saga = GameSession::Current()->SagaMapModel())
            saga->CloseSagaMap();
    }
    ~HeadlessGame() {
        ForgetProcess();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    std::filesystem::path dataDir;
    MapManager* map = nullptr;
    MapModel* model = nullptr;
};

/// Groups that decide at once, so the seated tables order within the set-up.
class QuickDecisions final : public IGeneralBalanceSettings {
public:
    int MaxQueueSize() const override { return 5; }
    float DecisionTime() const override { return 0.1f; }
};

/// The busy stage's own layout: three tables of four, two dishes on the menu, one counter product.
SettingsRef<IStageSettings> BusyStage() {
    return std::make_shared<const StageSettings>(
        RushStage, StageGoalSettings(StageGoalType::CollectMoney, {1000}), StageConstraintSettings(600, 100),
        0, 2, 1,
        std::vector<TableStageSettings>{
            {4, MatchColor::Neutral}, {4, MatchColor::Neutral}, {4, MatchColor::Neutral}});
}

int CooksCooking(const MapModel& model) {
    const auto& workers = model.Workshop().WorkerManager().Workers();
    return static_cast<int>(std::count_if(workers.begin(), workers.end(), [](const IWorkerModel* cook) {
        return cook->State() == WorkerState::Working && cook->ActiveOrder() != nullptr &&
               cook->ActiveOrder()->IsPreparing();
    }));
}

/// Plays the map into the busy state; what was not reached, or null.
const char* MakeBusy(HeadlessGame& game, const SettingsRef<IStageSettings>& stage,
                     const QuickDecisions& quick) {
    MapModel& model = *game.model;
    ICustomerSpawnerModel& spawner = model.CustomerManager().CustomerSpawner();
    IWaiterModel& waiter = model.Waiter();
    model.ClearStage();
    model.StartStage(static_cast<const StageSettings&>(*stage));
    model.EnableInteractions();
    spawner.LoadStage(stage);
    spawner.StartWave();

    // Three groups of four, seated and served their orders by the bot with a fast waiter.
    const float walking = waiter.Speed();
    waiter.SetSpeed(walking * 20);
    for (int i = 0; i < 3; ++i)
        spawner.SpawnCustomer(4, 2, 0, MatchColor::Neutral, &quick);
    ModelTaps taps;
    {
        Bot bot(MapBotFloor(*game.map), taps);
        const auto& tables = model.CustomerCentral().Tables();
        const auto ordered = [&] {
            return std::all_of(tables.begin(), tables.end(), [](const ITableModel* table) {
                return table->State() == TableState::WaitingOrder;
            });
        };
        for (int frame = 0; frame < 30 * FramesPerSecond && !ordered(); ++frame) {
            HeadlessFrame();
            bot.Update(Engine::Time::time());
        }
        if (!ordered())
            return "the three tables never ordered";
    }
    waiter.SetSpeed(walking);
    const int cooks = std::min(3, model.Workshop().WorkerManager().UnlockedWorkers());
    for (int frame = 0; frame < 5 * FramesPerSecond && CooksCooking(model) < cooks; ++frame)
        HeadlessFrame();
    if (CooksCooking(model) < cooks)
        return "the cooks never all cooked";

    // Five more groups for the line, the rush, and the waiter sent off with three actions behind.
    for (int i = 0; i < 5; ++i)
        spawner.SpawnCustomer(2, 1, 0, MatchColor::Neutral, nullptr);
    IComboManagerModel& combo = model.ComboManager();
    combo.StartTracking(RushStage);
    auto* scores = dynamic_cast<IComboListener*>(&combo);
    for (int i = 0; i < 20 && scores != nullptr && !combo.Boosting(); ++i)
        scores->OnFoodServed(model.CustomerCentral().Tables().front()->Position());
    combo.HandleParticleReached();
    for (int frame = 0; frame < FramesPerSecond / 2; ++frame)
        HeadlessFrame();
    const BotFloor floor = MapBotFloor(*game.map);
    taps.TapTrash(floor.trash, floor.trashWaiterPoint);
    for (ITableModel* table : model.CustomerCentral().Tables())
        taps.TapTable(*table);
    if (!combo.Boosting())
        return "no rush";
    if (waiter.State() == WaiterState::Idle)
        return "the waiter stood still";
    return nullptr;
}

void BM_BusyStageFrame(benchmark::State& state) {
    HeadlessGame game("velmora-busy-stage");
    if (game.model == nullptr) {
        state.SkipWithError("the map never loaded");
        return;
    }
    const SettingsRef<IStageSettings> stage = BusyStage();
    const QuickDecisions quick;
    // A fresh save has two cooks; the third is hired as an upgrade would.
    const auto& cooks = game.model->Workshop().WorkerManager().Workers();
    for (size_t i = 0; i < cooks.size() && i < 3; ++i) {
        if (!cooks[i]->Unlocked())
            cooks[i]->Handler().SetLevel(1);
    }
    int frame = BusyFrames;
    int cooking = 0;
    std::uint64_t allocations = 0;
    std::uint64_t allThreads = 0;
    for (auto _ : state) {
        if (frame == BusyFrames) {
            state.PauseTiming();
            if (const char* missing = MakeBusy(game, stage, quick)) {
                state.SkipWithError(missing);
                break;
            }
            cooking = CooksCooking(*game.model);
            frame = 0;
            state.ResumeTiming();
        }
        const std::uint64_t before = BenchAllocations::ThreadCount();
        const std::uint64_t beforeAll = BenchAllocations::Count();
        HeadlessFrame();
        allocations += BenchAllocations::ThreadCount() - before;
        allThreads += BenchAllocations::Count() - beforeAll;
        ++frame;
    }
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["all_threads_allocs_per_frame"] = static_cast<double>(allThreads) / frames;
    state.counters["cooks_cooking"] = static_cast<double>(cooking);
    state.counters["groups"] = static_cast<double>(game.model->CustomerManager().CustomerCount());
    game.model->ClearStage();
}
BENCHMARK(BM_BusyStageFrame)->Unit(benchmark::kMicrosecond);

void BM_BotPlaysStageFour(benchmark::State& state) {
    HeadlessGame game("velmora-bot-stage");
    if (game.model == nullptr) {
        state.SkipWithError("the map never loaded");
        return;
    }
    IStageManagerModel& manager = *GameSession::Current()->StageManager();
    if (manager.Stages().size() <= PlayedStage) {
        state.SkipWithError("the default path is too short");
        return;
    }
    ModelTaps taps;
    Bot bot(MapBotFloor(*game.map), taps);
    bool stopped = false;
    ScopedListener<> stop(manager.OnStageStopped(), [&] { stopped = true; });
    double gameSeconds = 0;
    double coins = 0;
    for (auto _ : state) {
        stopped = false;
        const float from = Engine::Time::time();
        manager.SetNextStageIndex(PlayedStage);
        manager.StartStage();
        for (int frame = 0; frame < 200 * FramesPerSecond && !stopped; ++frame) {
            HeadlessFrame();
            bot.Update(Engine::Time::time());
        }
        if (!stopped) {
            state.SkipWithError("the stage never ended");
            break;
        }
        gameSeconds += Engine::Time::time() - from;
        coins += game.model->TrackerManager().MoneyTracker().Money();
        // The results are left and the saga map opens on the next frames.
        state.PauseTiming();
        for (int frame = 0; frame < FramesPerSecond; ++frame)
            HeadlessFrame();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["coins"] = coins / runs;
    state.counters["game_s"] = gameSeconds / runs;
    // Game seconds per second of the measured time.
    state.counters["realtime_x"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysStageFour)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
