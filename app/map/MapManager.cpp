#include "app/map/MapManager.h"

#include "app/standins/StartupJournal.h"

namespace {
/// The map's models: none yet.
class MapModel final : public IMapModel {
public:
    explicit MapModel(::MapId id) : id(id) {}
    ::MapId MapId() const override { return id; }
    void Initialize() override {}
    void Dispose() override {}

private:
    ::MapId id;
};
}  // namespace

MapManager::MapManager(IMapDatabases&, MapId mapId, MapData*, StandIns::IWalletsProvider&,
                       SettingsRef<GeneralBalanceSettings>, IGameSpeedSettings&, IFastServiceSettings&,
                       SettingsRef<MapSettings> mapSettings, SettingsRef<MapWaveSettings> waveSettings,
                       IHelperIndicatorSettings&, IComboSettings&, StandIns::ICameraManager&,
                       IAnalyticsManager&, StandIns::IAnalytics&, IAudioModel&,
                       StandIns::IUpgradableEntityManagerModel&, StandIns::IToastModel&,
                       StandIns::IPopupManagerModel&)
    : mapId(mapId), mapSettings(std::move(mapSettings)), waveSettings(std::move(waveSettings)) {
    StartupJournal::Record("MapManager");
}

MapManager::~MapManager() {
    if (subscribed)
        Engine::SceneManager::SceneLoaded().Remove(this, &MapManager::HandleSceneLoaded);
}

void MapManager::LoadMap() {
    Engine::SceneManager::SceneLoaded().Add(this, &MapManager::HandleSceneLoaded);
    subscribed = true;
    StartupJournal::Record("MapManager.LoadMap");
    loadOperation = Engine::SceneManager::LoadSceneAsync(DEFAULT_MAP, Engine::LoadSceneMode::Additive);
}

void MapManager::HandleSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
    if (disposed || scene->Name().find(DEFAULT_MAP) == std::string::npos)
        return;
    Engine::SceneManager::SceneLoaded().Remove(this, &MapManager::HandleSceneLoaded);
    subscribed = false;
    model = std::make_unique<MapModel>(mapId);
    mapLoaded.Invoke();
}

void MapManager::Initialize() {
    if (model)
        model->Initialize();
    StartupJournal::Record("MapManager.Initialize");
    mapInitialized.Invoke();
}

void MapManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (subscribed) {
        Engine::SceneManager::SceneLoaded().Remove(this, &MapManager::HandleSceneLoaded);
        subscribed = false;
    }
    if (loadOperation && !loadOperation->IsDone()) {
        // Disposed before the scene came: it goes again as soon as it has loaded.
        loadOperation->Completed().Add(
            [](Engine::AsyncOperation*) { Engine::SceneManager::UnloadSceneAsync(DEFAULT_MAP); });
    } else if (auto* scene = Engine::SceneManager::GetSceneByName(DEFAULT_MAP);
               scene != nullptr && scene->IsLoaded()) {
        Engine::SceneManager::UnloadSceneAsync(DEFAULT_MAP);
    }
    loadOperation.reset();
    if (model)
        model->Dispose();
    StartupJournal::Record("MapManager.Dispose");
}
