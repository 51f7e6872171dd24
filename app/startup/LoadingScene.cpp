#include "app/startup/LoadingScene.h"

#include "app/startup/ApplicationSession.h"
#include "app/startup/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

void LoadingScene::Awake() {
    versionLabel = Engine::Application::version();
    metaVisible = false;
    isLoading = true;
}

void LoadingScene::Start() { StartCoroutine(Run()); }

void LoadingScene::OnDestroy() {
    if (auto* session = GameSession::Current()) {
        if (contextChangeToken) session->OnGameContextChange().Remove(contextChangeToken);
        if (initializedToken && session->ActiveContext()) session->ActiveContext()->OnInitialized().Remove(initializedToken);
    }
}

Engine::Routine LoadingScene::Run() {
    const float startTime = Engine::Time::time();
    auto initialize = ApplicationSession::Initialize();
    while (!initialize.IsCompleted()) co_yield nullptr;
    if (initialize.IsFaulted()) std::rethrow_exception(initialize.Exception());

    auto main = Engine::SceneManager::LoadSceneAsync(SceneNames::Main, Engine::LoadSceneMode::Additive);
    while (!main->IsDone()) co_yield nullptr;

    (void)ApplicationSession::InitializeGame();

    if (!loadedOnce && !Engine::Application::isEditor()) {
        co_yield Engine::WaitForSeconds{startTime + MINIMUM_TIME - Engine::Time::time()};
    }
    loadedOnce = true;

    GameSession* session = GameSession::Current();
    if (session != nullptr && session->ActiveContext() == nullptr) {
        contextChangeToken = session->OnGameContextChange().Add([this] { HandleGameContextChange(); });
    } else if (session != nullptr && session->ActiveContext()->Initialized()) {
        contextReady = true;
    } else if (session != nullptr) {
        initializedToken = session->ActiveContext()->OnInitialized().Add([this] { HandleContextInitialized(); });
    }
    while (!contextReady) co_yield nullptr;
    Finish();
}

void LoadingScene::HandleGameContextChange() {
    GameSession* session = GameSession::Current();
    session->OnGameContextChange().Remove(contextChangeToken);
    contextChangeToken = 0;
    if (session->ActiveContext()->Initialized()) contextReady = true;
    else initializedToken = session->ActiveContext()->OnInitialized().Add([this] { HandleContextInitialized(); });
}

void LoadingScene::HandleContextInitialized() { contextReady = true; }

void LoadingScene::Finish() {
    GameSession* session = GameSession::Current();
    if (initializedToken && session && session->ActiveContext()) {
        session->ActiveContext()->OnInitialized().Remove(initializedToken);
    }
    initializedToken = 0;
    if (session) session->FadeOut(0.5f);
    Engine::SceneManager::UnloadSceneAsync(SceneNames::Loading);
    isLoading = false;
}
