#include "foundation/routines/CoroutineRunner.h"

#include "engine/scene/GameObject.h"
#include "foundation/routines/Yielder.h"

namespace {
Engine::Routine DelayedCall(Engine::YieldInstruction wait, std::function<void()> action) {
    co_yield wait;
    if (action)
        action();
}
Engine::Routine DelayedFrames(int frames, std::function<void()> action) {
    co_yield Yielder::WaitFrames(frames);
    if (action)
        action();
}
}  // namespace

CoroutineRunner* CoroutineRunner::Instance() {
    if (instance == nullptr || instance->IsDestroyed()) {
        auto* go = Engine::GameObject::Create("Coroutine Runner");
        instance = go->AddComponent<CoroutineRunner>();
        Engine::GameObject::DontDestroyOnLoad(go);
    }
    return instance;
}

void CoroutineRunner::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void CoroutineRunner::DelayCall(Engine::YieldInstruction wait, std::function<void()> action) {
    Instance()->StartCoroutine(DelayedCall(std::move(wait), std::move(action)));
}

void CoroutineRunner::DelayCallByFrames(int frameCount, std::function<void()> action) {
    if (frameCount <= 0) {
        if (action)
            action();
        return;
    }
    Instance()->StartCoroutine(DelayedFrames(frameCount, std::move(action)));
}

Engine::Coroutine ManualCoroutineRunner::StartCoroutine(std::shared_ptr<Engine::IEnumerator> r) {
    routine = std::move(r);
    return nullptr;
}

void ManualCoroutineRunner::StopCoroutine(const Engine::Coroutine&) {
    routine = nullptr;
}

bool ManualCoroutineRunner::MoveNext() {
    if (!routine)
        return false;
    auto keep = routine;
    return keep->MoveNext();
}

const Engine::YieldInstruction& ManualCoroutineRunner::Current() const {
    static const Engine::YieldInstruction none;
    return routine ? routine->Current() : none;
}

void ManualCoroutineRunner::Reset() {
    if (routine)
        routine->Reset();
}

void ManualCoroutineRunner::MoveToEnd() {
    while (routine) {
        auto keep = routine;
        if (!keep->MoveNext())
            break;
        RunToEnd(keep->Current().AsEnumerator());
    }
}

void ManualCoroutineRunner::RunToEnd(const std::shared_ptr<Engine::IEnumerator>& nested) {
    if (!nested)
        return;
    while (nested->MoveNext()) {
        if (MoveToEndBreakFunc && MoveToEndBreakFunc())
            return;
        auto inner = nested->Current().AsEnumerator();
        if (inner && inner != nested)
            RunToEnd(inner);
    }
}
