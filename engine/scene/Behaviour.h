#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/scene/Component.h"

namespace Engine {

class Behaviour;

/// The state behind a started routine; the handle that StartCoroutine returns.
struct CoroutineState {
    double until = 0;
    /// Start order: routines that resume in one pass resume in this order.
    std::uint64_t sequence = 0;
    /// Counts the waits; tells a routine's current wait from the entries of its earlier ones.
    std::uint32_t ticket = 0;
    int readyFrame = 0;
    YieldInstruction::Kind wait = YieldInstruction::Kind::NextFrame;
    bool stopped = false;
    bool finished = false;
    bool executing = false;
    bool waiting = false;  // suspended on `wait`, counted by the scheduler
    Behaviour* host = nullptr;
    std::shared_ptr<ObjectLife> hostLife;
    // The routine and the nested ones it runs.
    std::vector<std::shared_ptr<IEnumerator>, PoolAllocator<std::shared_ptr<IEnumerator>>> stack;
    std::shared_ptr<CustomYieldInstruction> custom;
    std::shared_ptr<AsyncOperation> async;
    bool Alive() const { return !stopped && !finished; }
};
using Coroutine = std::shared_ptr<CoroutineState>;

/// A component that hosts frame-stepped routines.
///
/// StartCoroutine runs the first step inside the call; afterwards the engine resumes routines once
/// per frame after the frame's Update calls, in the order they were started. A pass costs in
/// proportion to the routines that can resume in it: seconds-waits are queued by when they run out,
/// the other waits are listed by the pass that resumes them. Routines end with the
/// host's deactivation or destruction; an exception in a step is logged and drops that routine.
class Behaviour : public Component {
public:
    ~Behaviour() override;
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::shared_ptr<IEnumerator> routine);
    void StopCoroutine(const Coroutine& handle);
    void StopAllCoroutines();
    /// Routines of this host that have neither ended nor been stopped.
    int RunningCoroutineCount() const;

protected:
    void OnDeactivatedInternal() override { StopAllCoroutines(); }

private:
    std::vector<Coroutine> routines;
    std::size_t pruneAt = 16;
};

/// Engine-internal: the order and stepping of every routine.
class CoroutineScheduler {
public:
    static Coroutine Start(Behaviour* host, std::shared_ptr<IEnumerator> routine);
    static void Stop(const Coroutine& state);
    /// Resumes routines waiting for a frame, seconds, a predicate or an async operation.
    static void RunFramePass();
    static void RunEndOfFramePass();
    static void RunFixedPass();
    static std::size_t Count();
    static void Clear();
};

}  // namespace Engine
