#include <benchmark/benchmark.h>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

class BenchHost : public Engine::Behaviour {};

Engine::Routine LongWait() {
    co_yield Engine::WaitForSeconds{1.0e9f};
}

Engine::Routine EveryFrame() {
    while (true)
        co_yield nullptr;
}

// The cost of one frame while many routines of one host wait on seconds that do not run out. With
// `busy` one more routine resumes every frame, so the frame pass has to look at every waiting routine
// instead of knowing that none is due.
void RunFrames(benchmark::State& state, bool busy) {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Runtime::Reset();
    Engine::Runtime::SetHeadless(true);
    Engine::SceneManager::CreateScene("Bench");
    auto* host = Engine::GameObject::Create("Host")->AddComponent<BenchHost>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        host->StartCoroutine(LongWait());
    if (busy)
        host->StartCoroutine(EveryFrame());
    Engine::Runtime::Step();
    if (host->RunningCoroutineCount() != count + (busy ? 1 : 0))
        state.SkipWithError("routines did not start");

    for (auto _ : state)
        Engine::Runtime::Step();

    state.SetItemsProcessed(state.iterations() * count);
    Engine::Runtime::Reset();
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutinesAndOneBusy(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithWaitingRoutinesAndOneBusy)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
