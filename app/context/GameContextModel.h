#pragma once

#include <memory>

#include "app/context/IGameContextModelFactory.h"
#include "app/map/MapManager.h"
#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/camera/ICameraManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "online/notifications/ILocalNotificationManager.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

namespace Engine {
class GameObject;
}

/// The context of one map: it owns the map's gameplay scene through its map manager, fades the game
/// in once the map is ready (unless the loading scene does), sets up the map's reminders, and on a
/// pause schedules them and notes when the player left.
class GameContextModel final : public IGameContextModel {
public:
    explicit GameContextModel(GameContextModelDependencies dependencies);
    ~GameContextModel() override;
    GameContextModel(const GameContextModel&) = delete;
    GameContextModel& operator=(const GameContextModel&) = delete;

    ::CoroutineRunner* CoroutineRunner() const override { return runner.Get(); }
    bool Initialized() const override { return initialized; }
    /// Null once disposed; the manager itself stays valid until the context is released.
    IMapManager* MapManager() const override { return disposed ? nullptr : mapManager.get(); }
    MapId Id() const override { return data.Id(); }
    Engine::Event<>& OnInitialized() override { return initializedEvent; }
    void Initialize(Engine::Transform* parent) override;
    void Dispose() override;

private:
    void HandleMapLoaded();
    void HandlePause(bool paused);

    GameContextData& data;
    IEnergyModel& energy;
    ::FadeToBlackSceneTransition& fade;
    IApplicationPauseNotifier& pauseNotifier;
    /// Set when the notifier is a scene component, which may be destroyed before the context.
    std::shared_ptr<Engine::ObjectLife> pauseNotifierLife;
    ILocalNotificationManager& localNotificationManager;
    IContextSessionServices& sessionServices;
    std::unique_ptr<IMapManager> mapManager;
    Engine::Weak<Engine::GameObject> gameObject;
    Engine::Weak<::CoroutineRunner> runner;
    Engine::Event<> initializedEvent;
    bool listeningForMap = false;
    bool initialized = false;
    bool disposed = false;
};
