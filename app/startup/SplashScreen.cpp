/*
 * Loads the configured scene additively behind the logo, activates it once it is ready and the
 * logo time is over, then unloads the splash's own scene. Awake creates the intro object under a
 * fixed name, and Run's delayed call looks it up by that name, so the two strings must match.
 */
#include "app/startup/SplashScreen.h"

#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/routines/CoroutineRunner.h"

namespace Quorvane::SplashScreen {

void SplashScreen::Awake() {
    if (auto* label = versionLabel.Get())
        label->SetText(Engine::Application::version());
    if (isSoundActive) {
        auto* source = Engine::GameObject::Create("IntroAudioSource");
        Engine::GameObject::DontDestroyOnLoad(source);
    }
}

void SplashScreen::Start() {
    StartCoroutine(Run());
}

Engine::Routine SplashScreen::Run() {
    const float startTime = Engine::Time::time();
    auto load = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    if (isSoundActive)
        Engine::Debug::Log("[SplashScreen] Playing " + introClip.name);
    load->SetAllowSceneActivation(false);
    while (load->Progress() < 0.9f)
        co_yield nullptr;
    // The time already spent loading counts towards the logo: with logoTime 1, a load ready after
    // 0.4 s leaves 0.6 s to wait. A load that took longer gives a negative wait.
    co_yield Engine::WaitForSeconds{startTime + logoTime - Engine::Time::time()};
    load->SetAllowSceneActivation(true);
    while (!load->IsDone())
        co_yield nullptr;
    if (isSoundActive) {
        Engine::Debug::Log("[SplashScreen] Playing " + endingClip.name);
        // The global host outlives this scene, which is about to go.
        CoroutineRunner::DelayCall(Engine::WaitForSeconds{endingClip.length + 1.0f}, [] {
            if (auto* source = Engine::GameObject::Find("IntroAudioSource"))
                Engine::GameObject::Destroy(source);
        });
    }
    Engine::SceneManager::UnloadSceneAsync(SceneNames::SplashScreen);
}

}  // namespace Quorvane::SplashScreen
