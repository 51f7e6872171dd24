/*
 * Drives the start-up behind the loading screen as one coroutine. Run waits for the process
 * services, loads the main scene beside this one, starts the game session and then waits until the
 * session's first map context is initialized. That last step arrives through events whose handlers
 * set contextReady, which Run polls once a frame. Finish then fades out, unloads this scene and
 * clears the loading flag that ApplicationState reads.
 */
#include "app/startup/LoadingScene.h"

#include <string>

#include "app/startup/ApplicationSession.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "persistence/remote_config/RemoteConfigManager.h"

void LoadingScene::Awake() {
    if (auto* label = versionLabel.Get())
        label->SetText(Engine::Application::version());
    if (auto* label = meta.Get())
        label->GetGameObject()->SetActive(false);
    // Raised before Start launches the routine and lowered in Finish, so the whole sequence counts
    // as loading.
    isLoading = true;
}

void LoadingScene::Start() {
    StartCoroutine(Run());
}

// The handlers capture this, so a scene destroyed in the middle of the wait must take them off. A
// zero token means nothing is subscribed.
void LoadingScene::OnDestroy() {
    if (auto* session = GameSession::Current()) {
        if (contextChangeToken)
            session->OnGameContextChange().Remove(contextChangeToken);
        if (initializedToken && session->ActiveContext())
            session->ActiveContext()->OnInitialized().Remove(initializedToken);
    }
}

Engine::Routine LoadingScene::WaitForRemoteConfig() {
    if (Engine::PlayerPrefs::HasKey(REMOTE_CONFIG_FETCHED))
        co_return;
    // Written before the wait, so the key exists whatever happens next and a later call returns at
    // once. It changes to 1 only when a fetch succeeds before the deadline.
    Engine::PlayerPrefs::SetInt(REMOTE_CONFIG_FETCHED, 0);
    IConnectionVerifier* connection = ApplicationSession::GetConnectionVerifier();
    if (connection == nullptr || !connection->HasConnection())
        co_return;
    const float deadline = Engine::Time::time() + REMOTE_CONFIG_WAIT;
    while (Engine::Time::time() < deadline) {
        auto* manager = Quorvane::RemoteConfig::RemoteConfigHub::Current();
        if (manager != nullptr && manager->FetchSuccessfulDuringThisSession()) {
            Engine::PlayerPrefs::SetInt(REMOTE_CONFIG_FETCHED, 1);
            co_return;
        }
        co_yield nullptr;
    }
}

Engine::Routine LoadingScene::Run() {
    const float startTime = Engine::Time::time();
    auto initialize = ApplicationSession::Initialize();
    while (!initialize.IsCompleted())
        co_yield nullptr;
    // A failure is rethrown here, which ends the routine before the main scene is loaded.
    if (initialize.IsFaulted())
        std::rethrow_exception(initialize.Exception());

    // Additive loading keeps this scene, and the routine running in it, alive while the main scene
    // comes in.
    auto main = Engine::SceneManager::LoadSceneAsync(SceneNames::Main, Engine::LoadSceneMode::Additive);
    while (!main->IsDone())
        co_yield nullptr;

    (void)ApplicationSession::InitializeGame();

    if (!loadedOnce && !Engine::Application::isEditor()) {
        // Waits only for what is left of the minimum: if loading began at 10 and it is now 12,
        // that is MINIMUM_TIME less 2 seconds.
        co_yield Engine::WaitForSeconds{startTime + MINIMUM_TIME - Engine::Time::time()};
    }
    loadedOnce = true;

    GameSession* session = GameSession::Current();
    // The session may have no context yet, one that is ready, or one still initializing. The ready
    // case must be caught here, because subscribing after the event was raised would miss it.
    if (session != nullptr && session->ActiveContext() == nullptr) {
        contextChangeToken = session->OnGameContextChange().Add([this] { HandleGameContextChange(); });
    } else if (session != nullptr && session->ActiveContext()->Initialized()) {
        contextReady = true;
    } else if (session != nullptr) {
        initializedToken =
            session->ActiveContext()->OnInitialized().Add([this] { HandleContextInitialized(); });
    }
    // The wait has no end of its own: a session that failed to start never brings a context, so a
    // silent wait is reported once it has lasted too long.
    const float waitStart = Engine::Time::realtimeSinceStartup();
    bool reported = false;
    while (!contextReady) {
        if (!reported && Engine::Time::realtimeSinceStartup() - waitStart >= WAIT_TIMEOUT) {
            reported = true;
            Engine::Debug::LogError("[LoadingScene] Still waiting after " +
                                    std::to_string(static_cast<int>(WAIT_TIMEOUT)) + " s of real time for " +
                                    WaitingFor() + ".");
        }
        co_yield nullptr;
    }
    Finish();
}

// Serves the first context change only: it unsubscribes itself and zeroes the token so that
// OnDestroy does not remove it again. The active context must already be set when the event is
// raised.
void LoadingScene::HandleGameContextChange() {
    GameSession* session = GameSession::Current();
    session->OnGameContextChange().Remove(contextChangeToken);
    contextChangeToken = 0;
    if (session->ActiveContext()->Initialized())
        contextReady = true;
    else
        initializedToken =
            session->ActiveContext()->OnInitialized().Add([this] { HandleContextInitialized(); });
}

void LoadingScene::HandleContextInitialized() {
    contextReady = true;
}

// Names the earliest stage not yet reached: session, then context, then its initialization. A
// context with id 3 gives "the map context of map 3 to initialize".
std::string LoadingScene::WaitingFor() {
    GameSession* session = GameSession::Current();
    if (session == nullptr)
        return "the game session to be created";
    IGameContextModel* context = session->ActiveContext();
    if (context == nullptr)
        return "the game session's first map context (GameSession.OnGameContextChange)";
    return "the map context of map " + std::to_string(static_cast<int>(context->Id())) +
           " to initialize (IGameContextModel.OnInitialized)";
}

void LoadingScene::Finish() {
    GameSession* session = GameSession::Current();
    if (initializedToken && session && session->ActiveContext()) {
        session->ActiveContext()->OnInitialized().Remove(initializedToken);
    }
    // Cleared even when there was no context to unsubscribe from, so OnDestroy, which follows the
    // unload, skips the removal.
    initializedToken = 0;
    // The fade is optional: without a UI manager or its transitions the scene is still unloaded
    // and loading still ends.
    if (session != nullptr && session->UIManager() != nullptr &&
        session->UIManager()->SceneTransitions() != nullptr) {
        session->UIManager()->SceneTransitions()->FadeToBlackSceneTransition().FadeOut(0.5f, nullptr);
        StartupJournal::Record("FadeToBlackSceneTransition.FadeOut");
    }
    Engine::SceneManager::UnloadSceneAsync(SceneNames::Loading);
    isLoading = false;
}
