#include "foundation/threading/MainThread.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace Quorvane::Threading {
namespace {
// The queue and its lock live for the process, apart from any dispatcher object. The lock guards the
// queue only: actions run outside it, since an action may log, post or wait for a thread that posts.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}
std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}
// The queue's length, written under the lock: a drain that finds it empty needs no lock. Reading it with
// acquire order sees every action whose count it sees; one posted meanwhile waits for the next drain.
std::atomic<std::size_t> queued{0};
void Push(std::function<void()> action) {
    std::lock_guard guard(Lock());
    Queue().push_back(std::move(action));
    queued.store(Queue().size(), std::memory_order_release);
}
MainThreadSynchronizationContext& SharedContext() {
    static MainThreadSynchronizationContext context;
    return context;
}
Engine::SynchronizationContext* capturedContext = nullptr;
}  // namespace

void MainThreadSynchronizationContext::Post(std::function<void()> work) {
    Push(std::move(work));
}

Engine::SynchronizationContext* MainThread::Context() {
    return capturedContext;
}

bool MainThread::IsOnMainThread() {
    const std::thread::id id = gameThread.load();
    return id != std::thread::id() && id == std::this_thread::get_id();
}

void MainThread::Initialize(bool) {
    if (instance.load() != nullptr)
        return;
    auto* go = Engine::GameObject::Create("MainThread");
    instance.store(go->AddComponent<MainThread>());
    Engine::GameObject::DontDestroyOnLoad(go);
}

void MainThread::Awake() {
    gameThread = std::this_thread::get_id();
    // The engine supplies no context of its own: the dispatcher's queue serves as the main thread's.
    if (Engine::SynchronizationContext::Current() == nullptr)
        Engine::SynchronizationContext::SetCurrent(&SharedContext());
    capturedContext = Engine::SynchronizationContext::Current();
}

void MainThread::ComplainIfMissing() {
    if (instance.load() == nullptr && !closed.load())
        Engine::Debug::LogError("Main thread not initialized");
}

void MainThread::Schedule(std::function<void()> action) {
    ComplainIfMissing();
    if (IsOnMainThread()) {
        if (action)
            action();
        return;
    }
    Enqueue(std::move(action));
}

Engine::Task<> MainThread::ScheduleTask(std::function<void()> action) {
    return ScheduleTask<void>(std::move(action));
}

void MainThread::Enqueue(std::function<void()> action) {
    Push(std::move(action));
}

bool MainThread::Drain() {
    if (queued.load(std::memory_order_acquire) == 0)
        return false;
    // What is posted meanwhile runs in the same drain, after what was already queued.
    bool ranAny = false;
    while (true) {
        std::function<void()> action;
        {
            std::lock_guard guard(Lock());
            auto& queue = Queue();
            if (queue.empty())
                return ranAny;
            action = std::move(queue.front());
            queue.pop_front();
            queued.store(queue.size(), std::memory_order_release);
        }
        ranAny = true;
        if (action)
            action();  // an exception leaves the rest queued for the next frame
    }
}

void MainThread::Update() {
    Drain();
}

void MainThread::OnDestroy() {
    MainThread* self = this;
    instance.compare_exchange_strong(self, nullptr);
}

void MainThread::Destroy() {
    MainThread* current = instance.load();
    if (current == nullptr)
        return;
    Engine::GameObject::DestroyImmediate(current->GetGameObject());
    instance.store(nullptr);
}

void MainThread::ClearQueue() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard guard(Lock());
        dropped.swap(Queue());
        queued.store(0, std::memory_order_release);
    }
}

void MainThread::ResetForTests() {
    Destroy();
    ClearQueue();
    gameThread.store(std::thread::id());
    closed.store(false);
    capturedContext = nullptr;
    if (Engine::SynchronizationContext::Current() == &SharedContext())
        Engine::SynchronizationContext::SetCurrent(nullptr);
}

}  // namespace Quorvane::Threading
