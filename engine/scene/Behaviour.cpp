#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::vector<Coroutine>& Entries() {
    static std::vector<Coroutine> entries;
    return entries;
}
bool passRunning = false;
std::size_t deadEntries = 0;

void Release(CoroutineState& s) {
    ++deadEntries;
    // Destroying the frames runs their destructors; keep the stack alive until that is over.
    auto stack = std::move(s.stack);
    s.stack.clear();
    s.custom.reset();
    s.async.reset();
    stack.clear();
}

enum class Phase { Frame, EndOfFrame, Fixed };

// Steps the routine until it waits again, ends, is stopped or throws.
void Advance(const Coroutine& handle) {
    CoroutineState& s = *handle;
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
            Debug::LogException(e, IsAlive(s.host) && !s.hostLife->destroyed ? s.host : nullptr);
            s.finished = true;
            Release(s);
            return;
        }
        s.executing = false;
        if (s.stopped) {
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
            case YieldInstruction::Kind::Nested:
                if (y.AsEnumerator()) s.stack.push_back(y.AsEnumerator());
                continue;
            case YieldInstruction::Kind::Custom:
                if (!y.Custom() || !y.Custom()->KeepWaiting()) continue;
                s.wait = YieldInstruction::Kind::Custom;
                s.custom = y.Custom();
                s.readyFrame = frame + 1;
                return;
            case YieldInstruction::Kind::Async:
                if (!y.Async() || y.Async()->IsDone()) continue;
                s.wait = YieldInstruction::Kind::Async;
                s.async = y.Async();
                s.readyFrame = frame + 1;
                return;
            case YieldInstruction::Kind::Seconds:
                s.wait = YieldInstruction::Kind::Seconds;
                s.until = Time::timeAsDouble() + y.Seconds();
                s.readyFrame = frame + 1;
                return;
            case YieldInstruction::Kind::SecondsRealtime:
                s.wait = YieldInstruction::Kind::SecondsRealtime;
                s.until = Time::realtimeSinceStartupAsDouble() + y.Seconds();
                s.readyFrame = frame + 1;
                return;
            case YieldInstruction::Kind::EndOfFrame:
                s.wait = YieldInstruction::Kind::EndOfFrame;
                s.readyFrame = frame;
                return;
            case YieldInstruction::Kind::FixedUpdate:
            case YieldInstruction::Kind::NextFrame:
                s.wait = y.GetKind();
                s.readyFrame = frame + 1;
                return;
        }
    }
}

bool Ready(const CoroutineState& s, Phase phase) {
    const int frame = Time::frameCount();
    if (frame < s.readyFrame) return false;
    switch (s.wait) {
        case YieldInstruction::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
        case YieldInstruction::Kind::FixedUpdate: return phase == Phase::Fixed;
        default: break;
    }
    if (phase != Phase::Frame) return false;
    switch (s.wait) {
        case YieldInstruction::Kind::Seconds: return Time::timeAsDouble() >= s.until;
        case YieldInstruction::Kind::SecondsRealtime: return Time::realtimeSinceStartupAsDouble() >= s.until;
        case YieldInstruction::Kind::Custom: return !s.custom || !s.custom->KeepWaiting();
        case YieldInstruction::Kind::Async: return !s.async || s.async->IsDone();
        default: return true;
    }
}

void Compact() {
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Coroutine& c) { return !c->Alive(); }),
                  entries.end());
    deadEntries = 0;
}

void RunPass(Phase phase) {
    auto& entries = Entries();
    passRunning = true;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Coroutine handle = entries[i];  // a step may start routines and grow the list
        if (!handle->Alive() || handle->executing) continue;
        if (!Ready(*handle, phase)) continue;
        handle->custom.reset();
        handle->async.reset();
        Advance(handle);
    }
    passRunning = false;
    if (deadEntries > 0) Compact();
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
    if (routines.size() > 16) {
        routines.erase(std::remove_if(routines.begin(), routines.end(), [](const Coroutine& c) { return !c->Alive(); }),
                       routines.end());
    }
    Coroutine handle = CoroutineScheduler::Start(this, std::move(routine));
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
    Entries().push_back(handle);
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
    for (auto& e : Entries()) n += e->Alive() ? 1 : 0;
    return n;
}

void CoroutineScheduler::Clear() {
    auto entries = std::move(Entries());
    Entries().clear();
    for (auto& e : entries) {
        e->stopped = true;
        if (!e->executing) Release(*e);
    }
    deadEntries = 0;
}

}  // namespace Engine
