// The engine's frame alone, headless and without drawing: a busy synthetic scene, and the game's idle map
// once it has loaded.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/GameScenes.h"
#include "app/startup/LoadingScene.h"
#include "bench/GameBenchSupport.h"
#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"

using GameBench::ForgetProcess;
using GameBench::HeadlessFrame;
using GameBench::StartHeadlessGame;

namespace {

constexpr int kObjects = 2000;
// Equals 200, and must stay kObjects divided by the stride of 10 in Mover::Update: 200 steps of 10
// go round the 2,000 targets exactly once.
constexpr int kMoversPerFrame = kObjects / 10;
constexpr int kUpdaters = 200;
constexpr int kRoutines = 5000;
constexpr int kRoutinePeriodFrames = 100;  // so 5,000 routines resume 50 per frame
constexpr int kCanvases = 20;
constexpr int kCanvasChildren = 10;

/// A view-like component with no per-frame hook.
class Quiet : public Engine::Behaviour {};

/// Reads where its object is every frame, as a follower or an anchor does.
class Follower : public Engine::Behaviour {
public:
    Engine::Vector3 seen;

protected:
    void Update() override { seen = seen + GetTransform()->Position(); }
};

/// Moves a tenth of the objects each frame, a different tenth in turn.
class Mover : public Engine::Behaviour {
public:
    std::vector<Engine::Transform*> targets;

protected:
    void Update() override {
        const std::size_t count = targets.size();
        // Frame 0 takes indices 0, 10 up to 1990, frame 1 takes 1, 11 up to 1991, and frame 10 is
        // back at the first set. The count test comes before the body, so an empty list never
        // reaches a modulo by zero.
        for (std::size_t i = 0; i < kMoversPerFrame && count > 0; ++i) {
            Engine::Transform* t = targets[(next + i * 10) % count];
            const Engine::Vector3 p = t->LocalPosition();
            // The drift is never undone: each object gains 0.01 in x every tenth frame, about one
            // unit in 1,000 frames, so every call sets a new position.
            t->SetLocalPosition({p.x + 0.01f, p.y, p.z});
        }
        ++next;
    }

private:
    std::size_t next = 0;
};

// Waits once for its phase, then a full period each time round. The extra half frame puts the
// first deadline between two fixed steps, away from float rounding at a step's edge: phase 3 waits
// 3.5 frames. It never returns, so the host's running count stays at the number started.
Engine::Routine Periodic(int phase) {
    const float frame = static_cast<float>(Engine::Runtime::kFixedStep);
    co_yield Engine::WaitForSeconds{frame * static_cast<float>(phase) + frame / 2};
    while (true)
        co_yield Engine::WaitForSeconds{frame * kRoutinePeriodFrames};
}

// Trees of 1 + 2 + 4 + 8 objects, four deep, until there are kObjects.
void BuildHierarchies(std::vector<Engine::Transform*>& all) {
    // A full tree holds 15 objects, so 133 trees give 1,995 and the last is cut short at 1 + 2 +
    // 2. Children are created as their parent is listed, so a few nodes of that last tree are in
    // the scene but not in `all`.
    while (static_cast<int>(all.size()) < kObjects) {
        std::vector<Engine::Transform*> level{
            Engine::GameObject::Create("Root" + std::to_string(all.size()))->GetTransform()};
        for (int depth = 0; depth < 4 && static_cast<int>(all.size()) < kObjects; ++depth) {
            std::vector<Engine::Transform*> next;
            for (Engine::Transform* t : level) {
                if (static_cast<int>(all.size()) >= kObjects)
                    break;
                all.push_back(t);
                // Set relative to the parent, so the turns add up: a root is turned 10 degrees and
                // a fourth-level node 40.
                t->SetLocalPosition({1, 0.5f, 0});
                t->SetLocalEulerAngles({0, 10, 0});
                if (depth < 3)
                    for (int k = 0; k < 2; ++k)
                        next.push_back(Engine::GameObject::Create("Node", t)->GetTransform());
            }
            level = std::move(next);
        }
    }
}

void BuildCanvases(Engine::Camera* camera) {
    for (int c = 0; c < kCanvases; ++c) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas" + std::to_string(c));
        auto* canvas = go->AddComponent<Engine::Canvas>();
        // Odd-numbered canvases, ten of the twenty, draw through the camera; the others keep the
        // mode a new canvas starts with.
        if (c % 2 == 1) {
            canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
        for (int i = 0; i < kCanvasChildren; ++i) {
            auto* child = Engine::GameObject::CreateWith<Engine::RectTransform>("Item", go->GetTransform());
            static_cast<Engine::RectTransform*>(child->GetTransform())->SetAnchoredPosition({10.0f * i, 0});
            child->AddComponent<Quiet>();
        }
    }
}

void BM_EngineFrameOfABusyScene(benchmark::State& state) {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Runtime::Reset();
    Engine::Runtime::SetHeadless(true);
    Engine::Screen::Reset();
    Engine::SceneManager::CreateScene("Bench");
    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 10, -10});
    cameraObject->GetTransform()->SetEulerAngles({45, 0, 0});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetIsMainCamera(true);

    std::vector<Engine::Transform*> all;
    BuildHierarchies(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The spacing is 2,000 / 200 = 10, so objects 0, 10 up to 1990 become followers; the
        // second test caps their number when the division leaves a remainder. `all` needs at least
        // kUpdaters entries, or the spacing is zero.
        if (i % (all.size() / kUpdaters) == 0 && i / (all.size() / kUpdaters) < kUpdaters)
            all[i]->GetGameObject()->AddComponent<Follower>();
        else
            all[i]->GetGameObject()->AddComponent<Quiet>();
    }
    auto* mover = Engine::GameObject::Create("Mover")->AddComponent<Mover>();
    mover->targets = all;
    auto* host = Engine::GameObject::Create("RoutineHost")->AddComponent<Quiet>();
    for (int i = 0; i < kRoutines; ++i)
        host->StartCoroutine(Periodic(i % kRoutinePeriodFrames));
    BuildCanvases(camera);
    // 200 frames of warm-up: the longest first wait is 99.5 frames, so every routine is past its
    // stagger and into its steady period before timing starts.
    for (int i = 0; i < 2 * kRoutinePeriodFrames; ++i)
        Engine::Runtime::Step();
    // The error doesn't leave the function: the loop below then runs no iterations, and the reset
    // at the end still happens.
    if (host->RunningCoroutineCount() != kRoutines)
        state.SkipWithError("the routines did not start");

    for (auto _ : state)
        Engine::Runtime::Step();

    state.counters["objects"] = static_cast<double>(Engine::World::Get().ObjectCount());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_EngineFrameOfABusyScene)->Unit(benchmark::kMicrosecond);

// A frame of the saga map a returning player waits on with nobody playing, as a headless run steps it
// (the worker queue is waited for first).
void BM_IdleMapFrame(benchmark::State& state) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("velmora-idle-map-" + std::to_string(::getpid()));
    if (!StartHeadlessGame(dataDir) || !GameBench::SagaMapOpen()) {
        state.SkipWithError("the saga map never opened");
        // The game's state goes before its folder, and the error-code overload keeps a failed
        // deletion from throwing.
        ForgetProcess();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        return;
    }

    // The wait for the workers is inside the timing, so work that one step queues counts towards
    // the next frame.
    for (auto _ : state)
        HeadlessFrame();

    state.counters["objects"] = static_cast<double>(Engine::World::Get().ObjectCount());
    ForgetProcess();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_IdleMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
