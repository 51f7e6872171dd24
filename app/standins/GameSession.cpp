/*
 * Initialize loads the save on a worker, installs an uninitialised context, announces it, and
 * marks it initialised one frame later. Terminate only sets a flag, which the delayed step checks.
 * The newest session constructed is the one Current() returns.
 */
#include "app/standins/GameSession.h"

#include "app/standins/ProcessServices.h"
#include "app/startup/ApplicationSession.h"
#include "engine/core/Debug.h"
#include "foundation/threading/TaskRunner.h"
#include "foundation/routines/CoroutineRunner.h"

class GameSession::Context final : public IGameContextModel {
public:
    bool Initialized() const override { return initialized; }
    Engine::Event<>& OnInitialized() override { return onInitialized; }
    void MarkInitialized() {
        // Set before the event, so a listener that reads Initialized() sees true.
        initialized = true;
        onInitialized.Invoke();
    }

private:
    bool initialized = false;
    Engine::Event<> onInitialized;
};

GameSession::GameSession() { current = this; }
IGameContextModel* GameSession::ActiveContext() const { return activeContext.get(); }
GameSession::~GameSession() {
    // A newer session may have taken the slot, and its pointer must survive this one's
    // destruction.
    if (current == this) current = nullptr;
}

namespace {
// The save loads on a worker, as the session's composition does; not a coroutine (GCC 12 and lambdas
// in co_await expressions).
Engine::Task<> LoadSaveOnWorker() {
    return Quorvane::Threading::TaskRunner::Instance().Run([] {
        return ApplicationSession::Persistence()->Load(ApplicationSession::Version(), false);
    });
}
}  // namespace

Engine::Task<> GameSession::Initialize() {
    StartupJournal::Record("GameSession.Initialize");
    try {
        if (ApplicationSession::Persistence()) co_await LoadSaveOnWorker();
    } catch (const std::exception& e) {
        // A failed load is logged and start-up goes on, so a context is still made.
        Engine::Debug::LogException(e);
    }
    activeContext = std::make_unique<Context>();
    // The context is in place before this call, so listeners can already get it from
    // ActiveContext().
    gameContextChange.Invoke();
    Context* context = activeContext.get();
    std::weak_ptr<int> alive = life;
    CoroutineRunner::DelayCallByFrames(1, [this, context, alive] {
        // The expiry test must come first: once the session is gone, reading its fields through
        // this would be invalid. The pointer comparison drops the call if another context has
        // replaced this one.
        if (!alive.expired() && !terminated && activeContext.get() == context) {
            StartupJournal::Record("GameContext.OnInitialized");
            context->MarkInitialized();
        }
    });
    co_return;
}

void GameSession::Terminate() {
    StartupJournal::Record("GameSession.Terminate");
    terminated = true;
}

void GameSession::FadeOut(float delay) {
    StartupJournal::Record("FadeToBlackSceneTransition.FadeOut");
    (void)delay;
}
