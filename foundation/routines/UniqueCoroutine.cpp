/*
 * Wraps a started routine so that its end can be told from its being replaced. Start stops the
 * former routine, takes the next number from the shared Core and hands a Wrapper to the runner.
 * The Wrapper passes steps through and, once the inner routine ends, clears the handle and raises
 * the event if its number is still the latest. It holds Core weakly, so an end after the holder is
 * gone changes nothing.
 */
#include "foundation/routines/UniqueCoroutine.h"

#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"

class UniqueCoroutine::Wrapper final : public Engine::IEnumerator {
public:
    Wrapper(std::shared_ptr<Engine::IEnumerator> routine, std::uint64_t id, std::weak_ptr<Core> owner)
        : routine(std::move(routine)), coroutineId(id), owner(std::move(owner)) {}

    bool MoveNext() override {
        if (state != 0 && state != 1)
            return false;
        // Marked as ended before the inner step, so if that step throws, later calls return false
        // and do not resume it.
        state = -1;
        if (routine->MoveNext()) {
            current = routine->Current();
            state = 1;
            return true;
        }
        auto core = owner.lock();
        if (!core || coroutineId != core->activeRoutineId)
            return false;  // superseded: end silently
        // Cleared before the event, so a handler that starts another routine does not lose its new
        // handle.
        core->instance = nullptr;
        core->fullyExecuted.Invoke();
        return false;
    }
    const Engine::YieldInstruction& Current() const override { return current; }

private:
    int state = 0;
    Engine::YieldInstruction current;
    std::shared_ptr<Engine::IEnumerator> routine;
    std::uint64_t coroutineId;
    std::weak_ptr<Core> owner;
};

UniqueCoroutine::UniqueCoroutine() = default;
UniqueCoroutine::UniqueCoroutine(ICoroutineRunner* runner) {
    SetRunner(runner);
}
UniqueCoroutine::~UniqueCoroutine() {
    Dispose();
}

std::unique_ptr<UniqueCoroutine> UniqueCoroutine::StartNew(ICoroutineRunner* runner,
                                                           Engine::Routine routine) {
    auto holder = std::make_unique<UniqueCoroutine>(runner);
    holder->Start(std::move(routine));
    return holder;
}

bool UniqueCoroutine::RunnerAlive() const {
    return runner != nullptr && !(runnerLife && runnerLife->destroyed.load());
}

void UniqueCoroutine::Start(Engine::Routine routine) {
    Start(Engine::Routine::Share(std::move(routine)));
}

void UniqueCoroutine::Start(std::shared_ptr<Engine::IEnumerator> routine) {
    if (!RunnerAlive()) {
        throw Quorvane::InvalidOperationException("Runner instance is not set. Used to be: " + name);
    }
    Stop();
    const bool outerStart = isStartingNewCoroutine;
    isStartingNewCoroutine = true;
    // If start 1's first step starts routine 2, the number is 2 when start 1 resumes, so handle 2
    // is kept and handle 1 stopped.
    const std::uint64_t id = ++core->activeRoutineId;
    try {
        auto wrapper = Engine::MakePooledShared<Wrapper>(std::move(routine), id, core);
        Engine::Coroutine handle =
            runner->StartCoroutine(std::shared_ptr<Engine::IEnumerator>(std::move(wrapper)));
        // A routine started by this one's first step supersedes it: its handle is the one to keep.
        if (core->activeRoutineId == id)
            core->instance = std::move(handle);
        else if (handle)
            runner->StopCoroutine(handle);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    isStartingNewCoroutine = outerStart;
}

void UniqueCoroutine::Stop() {
    if (!RunnerAlive())
        return;
    if (core->instance) {
        // Moved out first, so the holder is already empty while the runner stops the routine.
        auto handle = std::move(core->instance);
        core->instance = nullptr;
        runner->StopCoroutine(handle);
    }
}

void UniqueCoroutine::Setup(ICoroutineRunner* newRunner) {
    Stop();
    SetRunner(newRunner);
}

void UniqueCoroutine::SetRunner(ICoroutineRunner* newRunner) {
    runner = newRunner;
    runnerLife = newRunner ? newRunner->RunnerLife() : nullptr;
    name = newRunner ? newRunner->RunnerName() : std::string();
}

void UniqueCoroutine::Dispose() {
    Stop();
    // Stop returns early when the host is destroyed, so the handle is dropped here too.
    core->instance = nullptr;
    runner = nullptr;
    runnerLife.reset();
}
