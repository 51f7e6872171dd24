#pragma once

#include <memory>
#include <string>

#include "app/map/MapController.h"
#include "app/map/MapDatabases.h"
#include "app/map/MapManagerDependencies.h"
#include "app/map/MapUIController.h"
#include "app/map/MapUIView.h"
#include "app/map/MapView.h"
#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/IAudioModel.h"
#include "common/camera/ICameraManager.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/restaurant/IComboSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "service/map/IMapModel.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"

/// The owner of the gameplay scene and models of the active map.
class IMapManager {
public:
    virtual ~IMapManager() = default;
    /// The map's gameplay models; null until the scene has loaded.
    virtual IMapModel* Model() const = 0;
    /// The scene's world root, host of the models' routines; null until the scene has loaded.
    virtual ::MapView* View() const = 0;
    /// The map's screen view; null until the scene has loaded.
    virtual ::MapUIView* UIView() const = 0;
    /// The controller of the world views; null until the scene has loaded.
    virtual ::MapController* Controller() const = 0;
    /// The controller of the screen view; null until the scene has loaded.
    virtual ::MapUIController* UIController() const = 0;
    /// The art and music set of the map.
    virtual MapVisualId VisualId() const = 0;
    /// Raised once the gameplay scene has loaded and the map's models and presentation exist.
    virtual Engine::Event<>& OnMapLoaded() = 0;
    /// Raised once Initialize has run.
    virtual Engine::Event<>& OnMapInitialized() = 0;
    /// Starts loading the gameplay scene; subscribe to OnMapLoaded first.
    virtual void LoadMap() = 0;
    /// Initializes the map's models, then its world controller; called from OnMapLoaded.
    virtual void Initialize() = 0;
    /// Starts unloading the gameplay scene and disposes the screen controller, the world controller
    /// and the models; safe before the scene has loaded. Once only.
    virtual void Dispose() = 0;
};

class MapManager final : public IMapManager {
public:
    /// The prefix of the map scenes' names.
    static constexpr const char* MAP_PREFIX = "Map";
    /// The name of the gameplay scene.
    static constexpr const char* DEFAULT_MAP = "Map0";

    /// Only stores the inputs, which must outlive the manager.
    MapManager(MapId mapId, MapData* mapData, MapManagerDependencies dependencies);
    ~MapManager() override;
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    IMapModel* Model() const override { return model.get(); }
    ::MapView* View() const override { return view.Get(); }
    ::MapUIView* UIView() const override { return uiView.Get(); }
    ::MapController* Controller() const override { return controller.get(); }
    ::MapUIController* UIController() const override { return uiController.get(); }
    MapVisualId VisualId() const override { return deps.mapSettings->VisualId(); }
    Engine::Event<>& OnMapLoaded() override { return mapLoaded; }
    Engine::Event<>& OnMapInitialized() override { return mapInitialized; }
    void LoadMap() override;
    void Initialize() override;
    void Dispose() override;

    MapId Id() const { return mapId; }
    /// The balance and the waves the map plays with.
    const SettingsRef<MapSettings>& MapSettingsRef() const { return deps.mapSettings; }
    const SettingsRef<MapWaveSettings>& WaveSettings() const { return deps.waveSettings; }

private:
    void HandleSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
    void Assemble(Engine::Scene& scene);
    void StopListening();

    MapId mapId;
    MapData* mapData;
    MapManagerDependencies deps;

    std::unique_ptr<IMapModel> model;
    Engine::Weak<::MapView> view;
    Engine::Weak<::MapUIView> uiView;
    std::unique_ptr<::MapController> controller;
    std::unique_ptr<::MapUIController> uiController;
    std::shared_ptr<Engine::AsyncOperation> loadOperation;
    Engine::Event<> mapLoaded;
    Engine::Event<> mapInitialized;
    bool subscribed = false;
    bool disposed = false;
};
