#include "app/startup/GameScenes.h"

#include "app/audio/AudioTemplates.h"
#include "app/startup/LoadingScene.h"
#include "app/startup/SceneNames.h"
#include "app/startup/SplashScreen.h"
#include "engine/audio/AudioListener.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void GameScenes::RegisterAll() {
    Engine::SceneManager::RegisterScene(SceneNames::SplashScreen, [](Engine::Scene&) {
        Engine::GameObject::Create("SplashScreen")->AddComponent<Quorvane::SplashScreen::SplashScreen>();
    });
    Engine::SceneManager::RegisterScene(SceneNames::Loading, [](Engine::Scene&) {
        Engine::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
    });
    Engine::SceneManager::RegisterScene(SceneNames::Main, [](Engine::Scene&) { Engine::GameObject::Create("Main"); });
    Engine::Resources::RegisterPrefab("AudioListener", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("AudioListener", parent);
        go->AddComponent<Engine::AudioListener>();
        return go;
    });
    AudioTemplates::Register();
}
