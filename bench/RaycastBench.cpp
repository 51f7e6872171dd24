// Pointer raycasts on the saga map a returning player sees, headless.
//
// BM_MapDragFrame: one frame with a finger held on the map and moving back and forth, as a drag of the
// map steps it (every frame raycasts the pointer).
// BM_RaycastAllOnTheMap: the event system's raycast of one pointer at the centre of the screen alone;
// "hits" is how many receivers lie under it.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameBenchSupport.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace {

std::filesystem::path DataDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

Engine::Vector2 ScreenCentre() {
    return {static_cast<float>(Engine::Screen::width()) / 2,
            static_cast<float>(Engine::Screen::height()) / 2};
}

void BM_MapDragFrame(benchmark::State& state) {
    const std::filesystem::path dir = DataDir("velmora-map-drag");
    if (!GameBench::StartHeadlessGame(dir) || !GameBench::SagaMapOpen()) {
        state.SkipWithError("the saga map never opened");
        GameBench::ForgetProcess();
        std::filesystem::remove_all(dir);
        return;
    }
    const Engine::Vector2 centre = ScreenCentre();
    Engine::Input::PointerDown(0, centre);
    GameBench::HeadlessFrame();
    // Past the drag threshold first, so every timed frame is one of a drag under way.
    for (int i = 1; i <= 10; ++i) {
        Engine::Input::PointerMove(0, {centre.x, centre.y + 5.0f * i});
        GameBench::HeadlessFrame();
    }
    float offset = 50;
    float step = 4;
    for (auto _ : state) {
        if (offset > 120 || offset < 20)
            step = -step;
        offset += step;
        Engine::Input::PointerMove(0, {centre.x, centre.y + offset});
        GameBench::HeadlessFrame();
    }
    Engine::Input::PointerUp(0);
    GameBench::HeadlessFrame();
    GameBench::ForgetProcess();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MapDragFrame)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllOnTheMap(benchmark::State& state) {
    const std::filesystem::path dir = DataDir("velmora-map-raycast");
    Engine::EventSystem* events = nullptr;
    if (GameBench::StartHeadlessGame(dir) && GameBench::SagaMapOpen())
        events = Engine::EventSystem::current();
    if (events == nullptr) {
        state.SkipWithError("the saga map never opened with an event system");
        GameBench::ForgetProcess();
        std::filesystem::remove_all(dir);
        return;
    }
    Engine::PointerEventData pointer;
    pointer.position = ScreenCentre();
    std::vector<Engine::RaycastResult> results;
    for (auto _ : state) {
        results.clear();
        events->RaycastAll(pointer, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
    GameBench::ForgetProcess();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RaycastAllOnTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
