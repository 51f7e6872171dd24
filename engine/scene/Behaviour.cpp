#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

using Kind = YieldInstruction::Kind;

// One routine filed under one wait. The entry is stale once the routine stopped waiting or waits on
// something newer (its ticket moved on); stale entries are dropped when they are come to.
struct Waiter {
    std::uint64_t sequence;
    std::uint32_t ticket;
    Coroutine state;
    bool Current() const { return state->waiting && state->ticket == ticket; }
};

// Seconds-waits ordered by when they run out, the earliest on top.
struct TimedQueue {
    struct Entry {
        double until;
        Waiter waiter;
    };
    std::vector<Entry> heap;
    std::size_t waiting = 0;  // entries that are not stale

    static bool Later(const Entry& a, const Entry& b) { return a.until > b.until; }
    void Push(double until, Waiter waiter) {
        heap.push_back({until, std::move(waiter)});
        std::push_heap(heap.begin(), heap.end(), Later);
    }
    // Moves every entry that has run out by `now` to `out`.
    void TakeDue(double now, std::vector<Waiter>& out) {
        while (!heap.empty() && heap.front().until <= now) {
            std::pop_heap(heap.begin(), heap.end(), Later);
            out.push_back(std::move(heap.back().waiter));
            heap.pop_back();
        }
    }
    // Stale entries of routines stopped long before their time would pile up; sweep them now and then.
    void SweepIfStale() {
        if (heap.size() < 64 || heap.size() < 2 * waiting)
            return;
        std::erase_if(heap, [](const Entry& e) { return !e.waiter.Current(); });
        std::make_heap(heap.begin(), heap.end(), Later);
    }
    void Clear() {
        heap.clear();
        waiting = 0;
    }
};

// Every started routine in start order (for counting and clearing), and the waits filed by kind, so a
// pass looks only at the routines that can resume in it.
struct Scheduler {
    std::vector<Coroutine> entries;
    std::size_t deadEntries = 0;
    std::uint64_t nextSequence = 0;
    TimedQueue scaled;
    TimedQueue real;
    std::vector<Waiter> nextFrame;
    std::vector<Waiter> polled;  // custom and async waits: asked every frame
    std::vector<Waiter> endOfFrame;
    std::vector<Waiter> fixed;
    std::vector<Waiter> scratch;  // the candidates of a pass, reused
};
Scheduler& Sched() {
    static Scheduler scheduler;
    return scheduler;
}

// The routine no longer waits (it is resuming or gone); its filed entry turns stale.
void ClearWait(CoroutineState& c) {
    if (!c.waiting)
        return;
    c.waiting = false;
    if (c.wait == Kind::Seconds)
        --Sched().scaled.waiting;
    else if (c.wait == Kind::SecondsRealtime)
        --Sched().real.waiting;
}

// Files the waiting routine where the pass of its wait finds it.
void File(Coroutine handle) {
    CoroutineState& c = *handle;
    auto& s = Sched();
    Waiter waiter{c.sequence, c.ticket, std::move(handle)};
    switch (c.wait) {
        case Kind::Seconds:
            s.scaled.Push(c.until, std::move(waiter));
            break;
        case Kind::SecondsRealtime:
            s.real.Push(c.until, std::move(waiter));
            break;
        case Kind::EndOfFrame:
            s.endOfFrame.push_back(std::move(waiter));
            break;
        case Kind::FixedUpdate:
            s.fixed.push_back(std::move(waiter));
            break;
        case Kind::Custom:
        case Kind::Async:
            s.polled.push_back(std::move(waiter));
            break;
        default:
            s.nextFrame.push_back(std::move(waiter));
            break;
    }
}

void SetWait(Coroutine&& handle, Kind kind, int readyFrame) {
    CoroutineState& c = *handle;
    ClearWait(c);
    c.wait = kind;
    c.readyFrame = readyFrame;
    c.waiting = true;
    ++c.ticket;
    if (kind == Kind::Seconds)
        ++Sched().scaled.waiting;
    else if (kind == Kind::SecondsRealtime)
        ++Sched().real.waiting;
    File(std::move(handle));
}

void Release(CoroutineState& c) {
    ++Sched().deadEntries;
    ClearWait(c);
    // Destroying the frames runs their destructors; keep the stack alive until that is over.
    auto stack = std::move(c.stack);
    c.stack.clear();
    c.custom.reset();
    c.async.reset();
    stack.clear();
}

enum class Phase { Frame, EndOfFrame, Fixed };

// Steps the routine until it waits again, ends, is stopped or throws. The handle keeps the state alive
// while it steps, and passes to the wait it is filed under.
void Advance(Coroutine handle) {
    CoroutineState& s = *handle;
    ClearWait(s);
    while (true) {
        if (s.stack.empty()) {
            s.finished = true;
            Release(s);
            return;
        }
        // Owned by the stack, which is left alone while the routine executes (a stop then only marks it).
        IEnumerator* top = s.stack.back().get();
        bool more = false;
        s.executing = true;
        try {
            more = top->MoveNext();
        } catch (const std::exception& e) {
            s.executing = false;
            Debug::LogException(e, s.hostLife->destroyed ? nullptr : s.host);
            s.finished = true;
            Release(s);
            return;
        }
        s.executing = false;
        if (s.stopped || s.hostLife->destroyed) {
            Release(s);
            return;
        }
        if (!more) {
            s.stack.pop_back();
            continue;  // the routine that ran it goes on at once
        }
        const YieldInstruction& y = top->Current();
        const int frame = Time::frameCount();
        switch (y.GetKind()) {
            case Kind::Nested:
                if (y.AsEnumerator())
                    s.stack.push_back(y.AsEnumerator());
                continue;
            case Kind::Custom:
                if (!y.Custom() || !y.Custom()->KeepWaiting())
                    continue;
                s.custom = y.Custom();
                SetWait(std::move(handle), Kind::Custom, frame + 1);
                return;
            case Kind::Async:
                if (!y.Async() || y.Async()->IsDone())
                    continue;
                s.async = y.Async();
                SetWait(std::move(handle), Kind::Async, frame + 1);
                return;
            case Kind::Seconds:
                s.until = Time::timeAsDouble() + y.Seconds();
                // A wait of no time (the usual "next frame" of game routines) runs out by the next
                // frame's pass whatever the time scale: it waits there, off the queue by time.
                SetWait(std::move(handle), y.Seconds() <= 0 ? Kind::NextFrame : Kind::Seconds, frame + 1);
                return;
            case Kind::SecondsRealtime:
                s.until = Time::realtimeSinceStartupAsDouble() + y.Seconds();
                SetWait(std::move(handle), Kind::SecondsRealtime, frame + 1);
                return;
            case Kind::EndOfFrame:
                SetWait(std::move(handle), Kind::EndOfFrame, frame);
                return;
            case Kind::FixedUpdate:
            case Kind::NextFrame:
                SetWait(std::move(handle), y.GetKind(), frame + 1);
                return;
        }
    }
}

bool Ready(const CoroutineState& s, Phase phase) {
    const int frame = Time::frameCount();
    if (frame < s.readyFrame)
        return false;
    switch (s.wait) {
        case Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Kind::FixedUpdate:
            return phase == Phase::Fixed;
        default:
            break;
    }
    if (phase != Phase::Frame)
        return false;
    switch (s.wait) {
        case Kind::Seconds:
            return Time::timeAsDouble() >= s.until;
        case Kind::SecondsRealtime:
            return Time::realtimeSinceStartupAsDouble() >= s.until;
        case Kind::Custom:
            return !s.custom || !s.custom->KeepWaiting();
        case Kind::Async:
            return !s.async || s.async->IsDone();
        default:
            return true;
    }
}

void CompactEntries() {
    auto& s = Sched();
    if (s.deadEntries == 0 || s.deadEntries * 8 < s.entries.size())
        return;
    std::erase_if(s.entries, [](const Coroutine& c) { return !c->Alive(); });
    s.deadEntries = 0;
}

void TakeAll(std::vector<Waiter>& from, std::vector<Waiter>& to) {
    for (auto& waiter : from)
        to.push_back(std::move(waiter));
    from.clear();
}

// Gathers the routines that may resume in this pass, then resumes the ready ones in start order. A
// step may start, stop or re-file routines; those it files now wait for a later pass.
void RunPass(Phase phase) {
    auto& s = Sched();
    std::vector<Waiter> candidates = std::move(s.scratch);  // empty when a pass runs inside a step
    candidates.clear();
    switch (phase) {
        case Phase::Frame:
            s.scaled.TakeDue(Time::timeAsDouble(), candidates);
            s.real.TakeDue(Time::realtimeSinceStartupAsDouble(), candidates);
            TakeAll(s.nextFrame, candidates);
            TakeAll(s.polled, candidates);
            break;
        case Phase::EndOfFrame:
            TakeAll(s.endOfFrame, candidates);
            break;
        case Phase::Fixed:
            TakeAll(s.fixed, candidates);
            break;
    }
    const auto byStart = [](const Waiter& a, const Waiter& b) { return a.sequence < b.sequence; };
    if (!std::is_sorted(candidates.begin(), candidates.end(), byStart))
        std::sort(candidates.begin(), candidates.end(), byStart);
    for (Waiter& waiter : candidates) {
        CoroutineState& c = *waiter.state;
        if (!waiter.Current() || !c.Alive() || c.executing)
            continue;
        if (!Ready(c, phase)) {
            File(std::move(waiter.state));
            continue;
        }
        c.custom.reset();
        c.async.reset();
        Advance(std::move(waiter.state));
    }
    candidates.clear();
    if (s.scratch.capacity() < candidates.capacity())
        s.scratch = std::move(candidates);
    if (phase == Phase::Frame) {
        s.scaled.SweepIfStale();
        s.real.SweepIfStale();
        CompactEntries();
    }
}

}  // namespace

Behaviour::~Behaviour() {
    for (auto& r : routines) {
        if (r->Alive())
            CoroutineScheduler::Stop(r);
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return StartCoroutine(Routine::Share(std::move(routine)));
}

Coroutine Behaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
    if (!routine)
        throw ArgumentNullException("routine");
    if (GetGameObject() == nullptr || !GetGameObject()->ActiveInHierarchy() || IsDestroyed()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (GetGameObject() ? GetGameObject()->Name() : std::string()) + "' is inactive!");
        return nullptr;
    }
    // Forget ended routines now and then; sweeping on every start would cost a pass over all of them.
    if (routines.size() >= pruneAt) {
        routines.erase(
            std::remove_if(routines.begin(), routines.end(), [](const Coroutine& c) { return !c->Alive(); }),
            routines.end());
        pruneAt = std::max<std::size_t>(16, routines.size() * 2);
    }
    const auto life = Life();
    Coroutine handle = CoroutineScheduler::Start(this, std::move(routine));
    // The first step may have destroyed this host at once; the routine ends with it.
    if (life->destroyed) {
        CoroutineScheduler::Stop(handle);
        return handle;
    }
    if (handle->Alive())
        routines.push_back(handle);
    return handle;
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
    if (handle && handle->host == this)
        CoroutineScheduler::Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    auto copy = std::move(routines);
    routines.clear();
    for (auto& r : copy) {
        if (r->Alive())
            CoroutineScheduler::Stop(r);
    }
}

int Behaviour::RunningCoroutineCount() const {
    return static_cast<int>(
        std::count_if(routines.begin(), routines.end(), [](const Coroutine& c) { return c->Alive(); }));
}

Coroutine CoroutineScheduler::Start(Behaviour* host, std::shared_ptr<IEnumerator> routine) {
    auto handle = MakePooledShared<CoroutineState>();
    handle->host = host;
    handle->hostLife = host->Life();
    handle->sequence = Sched().nextSequence++;
    handle->stack.push_back(std::move(routine));
    Sched().entries.push_back(handle);
    Advance(handle);
    return handle;
}

void CoroutineScheduler::Stop(const Coroutine& state) {
    if (!state || !state->Alive())
        return;
    state->stopped = true;
    // A routine that is running right now is released when its step returns.
    if (!state->executing)
        Release(*state);
}

void CoroutineScheduler::RunFramePass() {
    RunPass(Phase::Frame);
}
void CoroutineScheduler::RunEndOfFramePass() {
    RunPass(Phase::EndOfFrame);
}
void CoroutineScheduler::RunFixedPass() {
    RunPass(Phase::Fixed);
}

std::size_t CoroutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& e : Sched().entries)
        n += e->Alive() ? 1 : 0;
    return n;
}

void CoroutineScheduler::Clear() {
    auto& s = Sched();
    auto entries = std::move(s.entries);
    s.entries.clear();
    for (auto& e : entries) {
        e->stopped = true;
        if (!e->executing)
            Release(*e);
    }
    s.deadEntries = 0;
    s.scaled.Clear();
    s.real.Clear();
    s.nextFrame.clear();
    s.polled.clear();
    s.endOfFrame.clear();
    s.fixed.clear();
}

}  // namespace Engine
