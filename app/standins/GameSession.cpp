#include "app/standins/GameSession.h"

#include "app/standins/ProcessServices.h"
#include "foundation/routines/CoroutineRunner.h"

class GameSession::Context final : public IGameContextModel {
public:
    bool Initialized() const override { return initialized; }
    Engine::Event<>& OnInitialized() override { return onInitialized; }
    void MarkInitialized() {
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
    if (current == this) current = nullptr;
}

Engine::Task<> GameSession::Initialize() {
    StartupJournal::Record("GameSession.Initialize");
    activeContext = std::make_unique<Context>();
    gameContextChange.Invoke();
    Context* context = activeContext.get();
    std::weak_ptr<int> alive = life;
    CoroutineRunner::DelayCallByFrames(1, [this, context, alive] {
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
