// Cold start, headless: from the start hook to the first frame on which the session's map context is
// active and initialised, with a fresh data folder each time (no save, no preferences). Frames are the
// headless fixed step; the splash's and the loading scene's minimum times are simulated frames, so what
// is measured is the work of the start-up itself.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/GameScenes.h"
#include "app/startup/LoadingScene.h"
#include "bench/GameBenchSupport.h"
#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"

using GameBench::ContextReady;
using GameBench::FindResources;
using GameBench::ForgetProcess;

namespace {

void BM_ColdStartToInitializedContext(benchmark::State& state) {
    const auto resources = FindResources();
    const auto root =
        std::filesystem::temp_directory_path() / ("velmora-cold-start-" + std::to_string(::getpid()));
    Engine::Debug::SetConsoleOutput(false);
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>());
    Engine::Runtime::SetHeadless(true);
    long frames = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetProcess();
        const auto dataDir = root / std::to_string(run++);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Engine::Application::SetPersistentDataPath(dataDir);
        Engine::PlayerPrefs::SetFilePath(dataDir / "prefs.json");
        Engine::Resources::SetRoot(resources);
        state.ResumeTiming();

        GameScenes::RegisterAll();
        ApplicationSession::OnAppLaunch();
        Engine::SceneManager::LoadScene(SceneNames::SplashScreen, Engine::LoadSceneMode::Single);
        int frame = 0;
        while (!ContextReady() && frame < 10000) {
            Quorvane::Threading::TaskRunner::Instance().WaitIdle();
            Engine::Runtime::Step();
            ++frame;
        }
        if (!ContextReady()) {
            state.SkipWithError("the map context never initialised");
            break;
        }
        frames = frame;
    }
    state.counters["frames"] = static_cast<double>(frames);
    ForgetProcess();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_ColdStartToInitializedContext)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
