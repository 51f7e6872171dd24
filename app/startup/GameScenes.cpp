/*
 * Tells the engine how to build the three scenes, the audio listener prefab and the templates of
 * the other modules. RegisterAll itself creates no scene objects: it hands over functions that
 * build them later, when a scene is loaded or a prefab is asked for. The scene names are the same
 * constants the loading code uses to load and unload them.
 */
#include "app/startup/GameScenes.h"
#include "economy/rewards/EarnedItemTemplates.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopupTemplate.h"
#include "monetization/shop/screen/ShopTemplates.h"

#include "app/map/MapTemplates.h"
#include "app/shell/ShellViewTemplates.h"
#include "app/startup/LoadingScene.h"
#include "app/startup/SplashScreen.h"
#include "app/startup/StartupViews.h"
#include "common/audio/AudioTemplates.h"
#include "common/camera/CameraTemplates.h"
#include "common/shell/SceneNames.h"
#include "economy/upgrades/UpgradeMenuTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "floor/central/FloorTemplates.h"
#include "floor/tables/TableUITemplates.h"
#include "settings/privacy/PrivacyConsentUI.h"
#include "ui/bottom_bar/BottomBarTemplates.h"
#include "ui/kit/input/QuorvaneInputModule.h"
#include "ui/shell/ShellTemplates.h"
#include "world/tutorials/TutorialView.h"

namespace {

// Every scene that can be shown first carries an event system with the game's input module; the first one
// started keeps itself alive across scene loads and the later ones remove themselves, so exactly one routes
// taps to screens and world objects whichever scene the process starts in.
void AddEventSystem() {
    auto* go = Engine::GameObject::Create("EventSystem");
    go->AddComponent<Engine::EventSystem>();
    go->AddComponent<Quorvane::EventSystems::QuorvaneInputModule>();
}

}  // namespace

void GameScenes::RegisterAll() {
    Engine::SceneManager::RegisterScene(SceneNames::SplashScreen, [](Engine::Scene&) {
        AddEventSystem();
        auto* go = Engine::GameObject::Create("SplashScreen");
        // The component is added first because the view builder takes it by reference, together
        // with the transform the view is built under.
        StartupViews::BuildSplash(*go->AddComponent<Quorvane::SplashScreen::SplashScreen>(),
                                  go->GetTransform());
    });
    // The builder starts from nothing at each load, so a reload gets a new LoadingScene component
    // with its own routine.
    Engine::SceneManager::RegisterScene(SceneNames::Loading, [](Engine::Scene&) {
        AddEventSystem();
        auto* go = Engine::GameObject::Create("LoadingScene");
        StartupViews::BuildLoading(*go->AddComponent<LoadingScene>(), go->GetTransform());
    });
    // LoadingScene loads this scene on top of its own, so the event system added here normally
    // meets an earlier one. Beyond that the scene holds one bare object.
    Engine::SceneManager::RegisterScene(SceneNames::Main, [](Engine::Scene&) {
        AddEventSystem();
        Engine::GameObject::Create("Main");
    });
    // The listener is created under the parent the caller passes, and the new object is returned
    // to that caller.
    Engine::Resources::RegisterPrefab("AudioListener", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("AudioListener", parent);
        go->AddComponent<Engine::AudioListener>();
        return go;
    });
    // Each module registers its own templates, so a new template belongs in its module's
    // registration and a new module needs a call here.
    AudioTemplates::Register();
    CameraTemplates::Register();
    MapTemplates::Register();
    FloorTemplates::Register();
    ShellTemplates::Register();
    UpgradeMenuTemplates::Register();
    EarnedItemTemplates::Register();
    InsufficientHardCurencyPopupTemplate::Register();
    ShopTemplates::Register();
    ShellViewTemplates::Register();
    BottomBarTemplates::Register();
    TableUITemplates::Register();
    ::TutorialView::RegisterTemplate();
    PrivacyConsentUI::RegisterTemplate();
}
