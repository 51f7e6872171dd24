/*
 * Drives a frame as a fixed sequence of phases and keeps the real clock that Time is given. Step
 * picks the frame's length and StepWithDelta runs the phases, so both headless and timed runs
 * share one order. Scene loads come after the late updates, and destroys are flushed last, after
 * rendering.
 */
#include "engine/app/Runtime.h"

#include <chrono>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {
// Contains a phase's exception: the rest of that phase is lost, but the report is made and the
// later phases of the frame still run.
template <class F>
void Phase(F&& f) {
    try {
        f();
    } catch (...) {
        Application::ReportUnhandledException(std::current_exception());
    }
}

double Now() {
    // Set on the first call, so times count from there. The steady clock does not jump when the
    // system time is changed.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
double lastReal = -1;
}  // namespace

void Runtime::Step() {
    if (headless) {
        StepWithDelta(kFixedStep);
        return;
    }
    double now = Now();
    // A negative lastReal means no timed frame came before, so there is nothing to measure from
    // and the fixed step stands in.
    double delta = lastReal < 0 ? kFixedStep : now - lastReal;
    // Takes the measured time, not the capped one: after a 5 s stall one frame gets 0.1 s and the
    // other 4.9 s are dropped, not caught up later.
    lastReal = now;
    // A long stall (a debugger, a minimised window) must not become one giant step.
    if (delta > 0.1)
        delta = 0.1;
    StepWithDelta(delta);
}

void Runtime::StepWithDelta(double delta) {
    realClock += delta;
    Time::BeginFrame(delta, realClock);
    Phase([] { inputPhase.Invoke(); });
    Phase([] { CoroutineScheduler::RunFixedPass(); });
    Phase([] { World::Get().RunUpdates(); });
    Phase([] { CoroutineScheduler::RunFramePass(); });
    Phase([] { World::Get().RunLateUpdates(); });
    Phase([] { SceneManager::Process(); });
    Phase([] { CoroutineScheduler::RunEndOfFramePass(); });
    Phase([] { renderPhase.Invoke(); });
    Phase([] { World::Get().FlushDestroys(); });
}

void Runtime::Shutdown() {
    // Listeners run while the scene's objects still exist, and before the preferences are saved,
    // so values they set there are included.
    Phase([] { Application::Quitting().Invoke(); });
    World::Get().Clear();
    CoroutineScheduler::Clear();
    PlayerPrefs::Save();
}

void Runtime::Reset() {
    World::Get().Clear();
    NavMesh::Reset();
    CoroutineScheduler::Clear();
    SceneManager::Reset();
    Application::Reset();
    Time::Reset();
    realClock = 0;
    // Makes the next timed frame use the fixed step and not the time spent since the last one.
    lastReal = -1;
    inputPhase.Clear();
    renderPhase.Clear();
}

}  // namespace Engine
