#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

using Kind = YieldInstruction::Kind;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Every started routine in start order, plus what lets a pass with nothing to resume be skipped: the
// number of routines waiting on each pass, and lower bounds of the earliest end of a seconds-wait.
struct Scheduler {
    std::vector<Coroutine> entries;
    std::size_t deadEntries = 0;
    std::size_t endOfFrameWaiters = 0;
    std::size_t fixedWaiters = 0;
    std::size_t untimedFrameWaiters = 0;  // next frame, custom and async waits: asked every frame
    double earliestScaled = kNever;
    double earliestReal = kNever;
};
Scheduler& S() {
    static Scheduler scheduler;
    return scheduler;
}

std::size_t& CounterOf(Kind kind) {
    auto& s = S();
    switch (kind) {
        case Kind::EndOfFrame: return s.endOfFrameWaiters;
        case Kind::FixedUpdate: return s.fixedWaiters;
        default: return s.untimedFrameWaiters;
    }
}

// The routine no longer waits (it is resuming or gone).
void ClearWait(CoroutineState& c) {
    if (!c.waiting) return;
    c.waiting = false;
    if (c.wait != Kind::Seconds && c.wait != Kind::SecondsRealtime) --CounterOf(c.wait);
}

void SetWait(CoroutineState& c, Kind kind, int readyFrame) {
    ClearWait(c);
    c.wait = kind;
    c.readyFrame = readyFrame;
    c.waiting = true;
    auto& s = S();
    if (kind == Kind::Seconds) s.earliestScaled = std::min(s.earliestScaled, c.until);
    else if (kind == Kind::SecondsRealtime) s.earliestReal = std::min(s.earliestReal, c.until);
    else ++CounterOf(kind);
}

void Release(CoroutineState& c) {
    ++S().deadEntries;
    ClearWait(c);
    // Destroying the frames runs their destructors; keep the stack alive until that is over.
    auto stack = std::move(c.stack);
    c.stack.clear();
    c.custom.reset();
    c.async.reset();
    stack.clear();
}

enum class Phase { Frame, EndOfFrame, Fixed };

// Steps the routine until it waits again, ends, is stopped or throws.
void Advance(const Coroutine& handle) {
    CoroutineState& s = *handle;
    ClearWait(s);
    while (true) {
        if (s.stack.empty()) {
            s.finished = true;
            Release(s);
            return;
        }
        std::shared_ptr<IEnumerator> top = s.stack.back();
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
                if (y.AsEnumerator()) s.stack.push_back(y.AsEnumerator());
                continue;
            case Kind::Custom:
                if (!y.Custom() || !y.Custom()->KeepWaiting()) continue;
                s.custom = y.Custom();
                SetWait(s, Kind::Custom, frame + 1);
                return;
            case Kind::Async:
                if (!y.Async() || y.Async()->IsDone()) continue;
                s.async = y.Async();
                SetWait(s, Kind::Async, frame + 1);
                return;
            case Kind::Seconds:
                s.until = Time::timeAsDouble() + y.Seconds();
                SetWait(s, Kind::Seconds, frame + 1);
                return;
            case Kind::SecondsRealtime:
                s.until = Time::realtimeSinceStartupAsDouble() + y.Seconds();
                SetWait(s, Kind::SecondsRealtime, frame + 1);
                return;
            case Kind::EndOfFrame:
                SetWait(s, Kind::EndOfFrame, frame);
                return;
            case Kind::FixedUpdate:
            case Kind::NextFrame:
                SetWait(s, y.GetKind(), frame + 1);
                return;
        }
    }
}

bool Ready(const CoroutineState& s, Phase phase) {
    const int frame = Time::frameCount();
    if (frame < s.readyFrame) return false;
    switch (s.wait) {
        case Kind::EndOfFrame: return phase == Phase::EndOfFrame;
        case Kind::FixedUpdate: return phase == Phase::Fixed;
        default: break;
    }
    if (phase != Phase::Frame) return false;
    switch (s.wait) {
        case Kind::Seconds: return Time::timeAsDouble() >= s.until;
        case Kind::SecondsRealtime: return Time::realtimeSinceStartupAsDouble() >= s.until;
        case Kind::Custom: return !s.custom || !s.custom->KeepWaiting();
        case Kind::Async: return !s.async || s.async->IsDone();
        default: return true;
    }
}

void Compact() {
    auto& s = S();
    auto dead = [](const Coroutine& c) { return !c->Alive(); };
    s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), dead), s.entries.end());
    s.deadEntries = 0;
}

// Nothing can be resumed in this pass: no routine waits on it, or every waiter of the frame pass
// waits on seconds that have not run out yet.
bool NothingDue(Phase phase) {
    auto& s = S();
    switch (phase) {
        case Phase::EndOfFrame: return s.endOfFrameWaiters == 0;
        case Phase::Fixed: return s.fixedWaiters == 0;
        case Phase::Frame:
            return s.untimedFrameWaiters == 0 && Time::timeAsDouble() < s.earliestScaled &&
                   Time::realtimeSinceStartupAsDouble() < s.earliestReal;
    }
    return false;
}

void RunPass(Phase phase) {
    auto& s = S();
    if (NothingDue(phase)) {
        if (s.deadEntries > 0 && s.deadEntries * 8 >= s.entries.size()) Compact();
        return;
    }
    if (phase == Phase::Frame) {
        // Rebuilt below from the waits that remain, and lowered again by every new wait.
        s.earliestScaled = kNever;
        s.earliestReal = kNever;
    }
    auto& entries = s.entries;
    const std::size_t count = entries.size();
    // A step may start routines (growing the list) or clear the scheduler; index, never iterate.
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        CoroutineState& c = *entries[i];
        if (!c.Alive() || c.executing || !c.waiting) continue;
        if (!Ready(c, phase)) {
            if (phase == Phase::Frame && c.wait == Kind::Seconds) {
                s.earliestScaled = std::min(s.earliestScaled, c.until);
            } else if (phase == Phase::Frame && c.wait == Kind::SecondsRealtime) {
                s.earliestReal = std::min(s.earliestReal, c.until);
            }
            continue;
        }
        Coroutine handle = entries[i];  // keeps the state alive while it steps
        handle->custom.reset();
        handle->async.reset();
        Advance(handle);
    }
    // Dead entries cost a check per pass; sweep them once they are a fair share of the list.
    if (s.deadEntries > 0 && s.deadEntries * 8 >= s.entries.size()) Compact();
}

}  // namespace

Behaviour::~Behaviour() {
    for (auto& r : routines) {
        if (r->Alive()) CoroutineScheduler::Stop(r);
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return StartCoroutine(std::shared_ptr<IEnumerator>(std::make_shared<Routine>(std::move(routine))));
}

Coroutine Behaviour::StartCoroutine(std::shared_ptr<IEnumerator> routine) {
    if (!routine) throw ArgumentNullException("routine");
    if (GetGameObject() == nullptr || !GetGameObject()->ActiveInHierarchy() || IsDestroyed()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (GetGameObject() ? GetGameObject()->Name() : std::string()) + "' is inactive!");
        return nullptr;
    }
    // Forget ended routines now and then; sweeping on every start would cost a pass over all of them.
    if (routines.size() >= pruneAt) {
        routines.erase(std::remove_if(routines.begin(), routines.end(), [](const Coroutine& c) { return !c->Alive(); }),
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
    if (handle->Alive()) routines.push_back(handle);
    return handle;
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
    if (handle && handle->host == this) CoroutineScheduler::Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    auto copy = std::move(routines);
    routines.clear();
    for (auto& r : copy) {
        if (r->Alive()) CoroutineScheduler::Stop(r);
    }
}

int Behaviour::RunningCoroutineCount() const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(), [](const Coroutine& c) { return c->Alive(); }));
}

Coroutine CoroutineScheduler::Start(Behaviour* host, std::shared_ptr<IEnumerator> routine) {
    auto handle = std::make_shared<CoroutineState>();
    handle->host = host;
    handle->hostLife = host->Life();
    handle->stack.push_back(std::move(routine));
    S().entries.push_back(handle);
    Advance(handle);
    return handle;
}

void CoroutineScheduler::Stop(const Coroutine& state) {
    if (!state || !state->Alive()) return;
    state->stopped = true;
    // A routine that is running right now is released when its step returns.
    if (!state->executing) Release(*state);
}

void CoroutineScheduler::RunFramePass() { RunPass(Phase::Frame); }
void CoroutineScheduler::RunEndOfFramePass() { RunPass(Phase::EndOfFrame); }
void CoroutineScheduler::RunFixedPass() { RunPass(Phase::Fixed); }

std::size_t CoroutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& e : S().entries) n += e->Alive() ? 1 : 0;
    return n;
}

void CoroutineScheduler::Clear() {
    auto& s = S();
    auto entries = std::move(s.entries);
    s.entries.clear();
    for (auto& e : entries) {
        e->stopped = true;
        if (!e->executing) Release(*e);
    }
    s.deadEntries = 0;
    s.endOfFrameWaiters = s.fixedWaiters = s.untimedFrameWaiters = 0;
    s.earliestScaled = s.earliestReal = kNever;
}

}  // namespace Engine
