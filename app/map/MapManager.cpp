/*
 * Loads the gameplay scene on top of the running ones and builds one map's models, views and
 * controllers from it. The calls go LoadMap, then the scene event, which leads to Assemble and
 * OnMapLoaded, then Initialize and finally Dispose. Until Assemble has run the parts are null, and
 * a failed Assemble can leave only some of them set, so Initialize and Dispose check each one. The
 * subscribed and disposed flags keep a late scene event from building a map that is already gone.
 */
#include "app/map/MapManager.h"

#include "app/map/MapControllerFactory.h"
#include "app/map/MapModelFactory.h"
#include "app/map/MapUIControllerFactory.h"
#include "app/map/MapUIViewFactory.h"
#include "app/map/StaticMapView.h"
#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/journal/StartupJournal.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/SceneExtensions.h"

MapManager::MapManager(MapId mapId, MapData* mapData, MapManagerDependencies dependencies)
    : mapId(mapId), mapData(mapData), deps(std::move(dependencies)) {
    StartupJournal::Record("MapManager");
}

// Removes the scene handler, which would otherwise point at a destroyed object. The scene itself
// is unloaded by Dispose, not here.
MapManager::~MapManager() {
    StopListening();
}

// Called from the scene handler, Dispose and the destructor; the flag makes every call after the
// first do nothing.
void MapManager::StopListening() {
    if (!subscribed)
        return;
    subscribed = false;
    Engine::SceneManager::SceneLoaded().Remove(this, &MapManager::HandleSceneLoaded);
}

void MapManager::LoadMap() {
    // Subscribed before the load starts, so the scene's event cannot be missed.
    Engine::SceneManager::SceneLoaded().Add(this, &MapManager::HandleSceneLoaded);
    subscribed = true;
    StartupJournal::Record("MapManager.LoadMap");
    loadOperation = Engine::SceneManager::LoadSceneAsync(DEFAULT_MAP, Engine::LoadSceneMode::Additive);
}

void MapManager::HandleSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
    // The event also reports other scenes, and those are ignored while listening goes on. The name
    // is matched as a substring, so "Map0" passes, and so would any longer name that contains it.
    if (disposed || scene == nullptr || scene->Name().find(DEFAULT_MAP) == std::string::npos)
        return;
    // The map's scene is active only while the map is assembled. The earlier scene is remembered
    // here and made active again below, whether assembling worked or not.
    Engine::Scene* previous = Engine::SceneManager::GetActiveScene();
    Engine::SceneManager::SetActiveScene(scene);
    StopListening();
    bool assembled = false;
    try {
        Assemble(*scene);
        assembled = true;
    } catch (const std::exception& e) {
        // The scene's load is reported through the engine, which cannot take the failure; the map
        // stays unloaded and whatever was made is disposed with the manager.
        Engine::Debug::LogError("[MapManager] The map " + std::to_string(static_cast<int>(mapId)) +
                                " could not be assembled.");
        Engine::Debug::LogException(e);
        Engine::Application::QuitWithError("The map " + std::to_string(static_cast<int>(mapId)) +
                                           " could not be assembled: " + e.what());
    }
    Engine::SceneManager::SetActiveScene(previous);
    // Raised last, when the earlier scene is active again and all parts exist, so a listener may
    // call Initialize straight away. After a failure it is not raised.
    if (assembled)
        mapLoaded.Invoke();
}

// Checks the scene's two roots and the map data before building anything, then works in order of
// dependence: the models, the screen view, and the two controllers, which take references to both
// models and views. A throw keeps what was already stored in the members.
void MapManager::Assemble(Engine::Scene& scene) {
    auto* staticMapView = SceneExtensions::FindRootObjectOfType<StaticMapView>(scene);
    auto* mapView = SceneExtensions::FindRootObjectOfType<::MapView>(scene);
    if (staticMapView == nullptr || mapView == nullptr)
        throw Quorvane::InvalidOperationException("The scene Map0 lacks its MapView or StaticMapView.");
    if (mapData == nullptr)
        throw Quorvane::ArgumentNullException("mapData");
    view = mapView;

    // The settings and map data are passed as references into what this manager was given, and the
    // world root serves as the runner of the models' routines.
    model = MapModelFactory::Create(MapModelDependencies{
        .mapDatabases = deps.mapDatabases,
        .mapId = mapId,
        .data = *mapData,
        .generalBalanceSettings = *deps.generalBalanceSettings,
        .gameSpeedSettings = deps.gameSpeedSettings,
        .fastServiceSettings = deps.fastServiceSettings,
        .settings = *deps.mapSettings,
        .waveSettings = *deps.waveSettings,
        .helperIndicatorSettings = deps.helperIndicatorSettings,
        .comboSettings = deps.comboSettings,
        .runner = *mapView,
        .walletsProvider = deps.walletsProvider,
        .analyticsManager = deps.analyticsManager,
        .analytics = deps.analytics,
        .upgradableEntityManager = deps.upgradeHandlerManagerModel,
        .toast = deps.toast,
        .sfx = deps.audioModel.SFX(),
        .music = deps.audioModel.Music(),
        .popupManager = deps.popupManager,
    });

    uiView = MapUIViewFactory::Create(deps.sessionServices);
    controller = MapControllerFactory::Create(deps.mapDatabases, *model, *mapView, deps.audioModel,
                                              *staticMapView, deps.sessionServices);
    uiController = MapUIControllerFactory::Create(deps.mapDatabases, *model, *mapView, *uiView.Get(),
                                                  deps.walletsProvider, deps.cameraManager,
                                                  deps.fastServiceSettings, deps.sessionServices);
}

// The models go first, so the world controller starts on models that are already set up. The event
// is raised even when there was nothing to initialize.
void MapManager::Initialize() {
    StartupJournal::Record("MapManager.Initialize");
    if (model)
        model->Initialize();
    if (controller)
        controller->Initialize();
    mapInitialized.Invoke();
}

void MapManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    StartupJournal::Record("MapManager.Dispose");
    // Comes before the scene is dealt with, so a load that finishes later no longer reaches
    // Assemble.
    StopListening();
    // Three cases: a load still running is unloaded on completion, a loaded scene is unloaded now,
    // and if LoadMap never ran and no such scene is loaded, nothing happens. The callback captures
    // nothing, so it still works after the manager is destroyed.
    if (loadOperation && !loadOperation->IsDone()) {
        // Disposed before the scene came: it goes again as soon as it has loaded.
        loadOperation->Completed().Add(
            [](Engine::AsyncOperation*) { Engine::SceneManager::UnloadSceneAsync(DEFAULT_MAP); });
    } else if (auto* scene = Engine::SceneManager::GetSceneByName(DEFAULT_MAP);
               scene != nullptr && scene->IsLoaded()) {
        Engine::SceneManager::UnloadSceneAsync(DEFAULT_MAP);
    }
    loadOperation.reset();
    // Reverse of the order of creation: the controllers hold references to the models, so the
    // models are disposed last.
    if (uiController)
        uiController->Dispose();
    if (controller)
        controller->Dispose();
    if (model)
        model->Dispose();
}
