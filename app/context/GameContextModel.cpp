/*
 * Runs one map's context from load to teardown. Initialize creates the scene object and starts the
 * load; HandleMapLoaded then readies the map, raises the initialized event and registers the
 * reminders. HandlePause listens from construction on, so a pause during loading is noted too.
 * Dispose undoes the subscriptions, the map and the scene object, and the destructor calls it for
 * owners that did not.
 */
#include "app/context/GameContextModel.h"

#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/journal/StartupJournal.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "online/notifications/ILocalNotificationManager.h"
#include "online/notifications/LocalNotificationFactory.h"

GameContextModel::GameContextModel(GameContextModelDependencies dependencies)
    : data(dependencies.data),
      energy(dependencies.energy),
      fade(dependencies.fadeToBlackSceneTransition),
      pauseNotifier(dependencies.applicationPauseNotifier),
      localNotificationManager(dependencies.localNotificationManager),
      sessionServices(dependencies.sessionServices) {
    // A notifier that is not an engine object leaves this null, and Dispose then takes it as still
    // alive.
    if (auto* object = dynamic_cast<Engine::Object*>(&pauseNotifier))
        pauseNotifierLife = object->Life();
    // A saved context read without its map record gets a fresh one, as a new context would.
    if (data.MapData() == nullptr)
        data.SetMapData(std::make_unique<::MapData>());
    pauseNotifier.OnPause().Add(this, &GameContextModel::HandlePause);
    try {
        mapManager = std::make_unique<::MapManager>(data.Id(), data.MapData(), std::move(dependencies.map));
    } catch (...) {
        // No destructor runs for a context that was never made, so the subscription goes here.
        pauseNotifier.OnPause().Remove(this, &GameContextModel::HandlePause);
        throw;
    }
}

GameContextModel::~GameContextModel() {
    Dispose();
}

void GameContextModel::Initialize(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("GameContext");
    go->GetTransform()->SetParent(parent, false);
    gameObject = go;
    runner = go->AddComponent<::CoroutineRunner>();
    // Subscribed before LoadMap, so a load that finishes inside that call is still heard.
    mapManager->OnMapLoaded().Add(this, &GameContextModel::HandleMapLoaded);
    listeningForMap = true;
    mapManager->LoadMap();
}

void GameContextModel::HandleMapLoaded() {
    mapManager->OnMapLoaded().Remove(this, &GameContextModel::HandleMapLoaded);
    listeningForMap = false;
    mapManager->Initialize();
    // During start-up and after a reload the loading scene lifts the fade itself.
    if (!sessionServices.IsLoading())
        fade.FadeOut(0.5f, nullptr);
    // Set before the event so that listeners already see Initialized() return true.
    initialized = true;
    initializedEvent.Invoke();
    // A listener of the event may have disposed the context; the reminders must not be set up
    // then.
    if (disposed)
        return;

    sessionServices.AskForNotificationPermission();
    auto notifiables = LocalNotificationFactory::CreateAll(energy);
    localNotificationManager.ResetNotifiables();
    StartupJournal::Record("LocalNotificationManager.ResetNotifiables");
    for (auto& notifiable : notifiables) {
        localNotificationManager.RegisterNotifiable(std::move(notifiable));
        StartupJournal::Record("LocalNotificationManager.RegisterNotifiable");
    }
    localNotificationManager.Initialize();
    StartupJournal::Record("LocalNotificationManager.Initialize");

    sessionServices.RequestTrackingConsentIfDue();
}

void GameContextModel::HandlePause(bool paused) {
    if (!paused)
        return;
    localNotificationManager.ScheduleAll();
    data.SetLastSessionExitTime(sessionServices.Clock().UtcNow());
}

void GameContextModel::Dispose() {
    if (disposed)
        return;
    // Set first, so a nested call returns at once and MapManager() gives null while the map is
    // torn down.
    disposed = true;
    // A destroyed notifier took its event with it, so it must not be touched.
    if (!pauseNotifierLife || !pauseNotifierLife->destroyed.load()) {
        pauseNotifier.OnPause().Remove(this, &GameContextModel::HandlePause);
    }
    if (mapManager) {
        if (listeningForMap)
            mapManager->OnMapLoaded().Remove(this, &GameContextModel::HandleMapLoaded);
        listeningForMap = false;
        mapManager->Dispose();
    }
    if (auto* host = runner.Get()) {
        host->StopAllCoroutines();
        Engine::GameObject::Destroy(host);
    }
    if (auto* go = gameObject.Get())
        Engine::GameObject::Destroy(go);
    // CoroutineRunner() gives null from here on, even if the engine destroys the objects later.
    runner.Reset();
    gameObject.Reset();
}
