/*
 * Delays setting the started flag by one frame through a coroutine, which holds only a weak
 * reference and so does nothing once the manager is gone.
 */
#include "online/analytics/GAManager.h"

#include "engine/core/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {
Engine::Routine StartNextFrame(std::weak_ptr<bool> started) {
    co_yield Engine::YieldInstruction{};
    if (auto flag = started.lock())
        *flag = true;
}
}  // namespace

GAManager::GAManager(ICoroutineRunner* runner) : runner(runner) {}

void GAManager::Initialize() {
    ICoroutineRunner* host = runner != nullptr ? runner : CoroutineRunner::Instance();
    host->StartCoroutine(StartNextFrame(started));
}
