// BM_SagaMapBuild: loading and building the scene "SagaMap" with its path, buildings and screen, and the
// map's controller making a node per stage (the session's saga map, loaded again after a reload).
// BM_SagaMapFrame: one headless frame with the saga map open on a returning player's save.
// BM_SagaMapDrawnFrame: the same frame, then drawn off screen at 540x960 by the software renderer.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session/GameSession.h"
#include "bench/GameBenchSupport.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "world/saga_map/ISagaMapManager.h"

namespace {

std::filesystem::path DataDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

using GameBench::SagaMapOpen;

void BM_SagaMapBuild(benchmark::State& state) {
    const std::filesystem::path dir = DataDir("velmora-saga-build");
    if (!GameBench::StartHeadlessGame(dir) || !SagaMapOpen()) {
        state.SkipWithError("the saga map never opened");
        return;
    }
    for (auto _ : state) {
        // A second copy of the scene, built and woken as the session's own was; the manager is not
        // involved, so the first copy stays the one it shows.
        auto load = Engine::SceneManager::LoadSceneAsync("SagaMap", Engine::LoadSceneMode::Additive);
        while (!load->done)
            Engine::SceneManager::Process();
        state.PauseTiming();
        const auto scenes = Engine::SceneManager::LoadedScenes();
        Engine::SceneManager::UnloadSceneAsync(scenes.back()->Name());
        Engine::SceneManager::Process();
        state.ResumeTiming();
    }
    GameBench::ForgetProcess();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SagaMapBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SagaMapFrame(benchmark::State& state) {
    const std::filesystem::path dir = DataDir("velmora-saga-frame");
    if (!GameBench::StartHeadlessGame(dir) || !SagaMapOpen()) {
        state.SkipWithError("the saga map never opened");
        return;
    }
    for (auto _ : state)
        GameBench::HeadlessFrame();
    GameBench::ForgetProcess();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SagaMapFrame)->Unit(benchmark::kMicrosecond);

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { Engine::Render::Sdl().SDL_FreeSurface(surface); }
};

void BM_SagaMapDrawnFrame(benchmark::State& state) {
    // Off-screen drawing needs no display; the dummy driver keeps SDL from looking for one.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::filesystem::path dir = DataDir("velmora-saga-drawn");
    if (!GameBench::StartHeadlessGame(dir) || !SagaMapOpen()) {
        state.SkipWithError("the saga map never opened");
        return;
    }
    Engine::Render::SoftwareRenderer renderer(GameBench::FindResources());
    const std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        Engine::Render::Sdl().SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    for (auto _ : state) {
        GameBench::HeadlessFrame();
        renderer.Draw(surface.get());
        benchmark::DoNotOptimize(surface->pixels);
    }
    GameBench::ForgetProcess();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SagaMapDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
