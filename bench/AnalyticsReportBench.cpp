#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace {

using Platform::Analytics::AnalyticsRecorder;

/// Reports of the floor (each with parameters) through the facade to the recorders' capture and their
/// journal files, 10,000 per iteration, on the calling (main) thread.
void TenThousandFloorReports(benchmark::State& state) {
    // Each report writes its "Sending event" line to the log; a terminal behind stderr would be measured
    // instead of the game, so the console is off (the log keeps its listeners and ring buffer).
    Engine::Debug::SetConsoleOutput(false);
    auto folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    auto sink = [&](const char* name) { return std::make_shared<AnalyticsRecorder>(name, folder); };
    auto firebase = sink("firebase");
    auto singular = sink("singular");
    AnalyticsManager::Services services;
    services.sinks = {firebase, sink("engine"), sink("facebook"), singular, sink("gameanalytics")};
    services.version = SemanticVersion("1.0.0");
    services.currentUserId = [] { return std::string("0123456789abcdef0123456789abcdef"); };
    AnalyticsManager manager(nullptr, services);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            switch (i % 4) {
                case 0:
                    manager.CustomerPlaced(i % 3 == 0, i);
                    break;
                case 1:
                    manager.TakeOrder(i);
                    break;
                case 2:
                    manager.DishDelivered(i);
                    break;
                default:
                    manager.OpenScreen("upgrades", "map");
                    break;
            }
        }
        state.PauseTiming();
        firebase->ClearCapture();
        singular->ClearCapture();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
    firebase->Flush();
    std::filesystem::remove_all(folder);
}
BENCHMARK(TenThousandFloorReports)->Unit(benchmark::kMillisecond);

}  // namespace
