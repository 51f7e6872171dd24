#pragma once

#include "app/context/IGameBalance.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"

/// The balance over a balance settings record (the remote "gameBalance" holder in the game). It is
/// made and first filled on a worker; later refills run where the record raises OnUpdate (the main
/// thread).
class GameBalance final : public IGameBalance {
public:
    /// Keeps the record and follows its updates; the record must outlive the balance.
    explicit GameBalance(IGameBalanceSettings& settings);
    ~GameBalance() override;
    GameBalance(const GameBalance&) = delete;
    GameBalance& operator=(const GameBalance&) = delete;

    const std::map<MapId, SettingsRef<MapSettings>>& Maps() const override { return maps; }
    SettingsRef<GeneralBalanceSettings> GeneralSettings() const override;
    Engine::Event<>& OnBalanceUpdated() override { return balanceUpdated; }
    void Initialize() override;
    SettingsRef<MapSettings> GetMap(MapId id) const override;
    bool TryGetMap(MapId id, SettingsRef<MapSettings>& map) const override;
    MapId GetNextMap(MapId id) const override;
    /// Stops following the record's updates; the maps stay as they are. The session calls it when it
    /// ends, so that no listener is left on the process-wide record. Once only.
    void Dispose();

private:
    void Fill();
    void HandleUpdate();

    IGameBalanceSettings& settings;
    std::map<MapId, SettingsRef<MapSettings>> maps;
    bool initialized = false;
    bool disposed = false;
    Engine::Event<> balanceUpdated;
};
