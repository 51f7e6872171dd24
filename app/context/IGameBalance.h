#pragma once

#include <map>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The balance of the session: each configured map's settings by id, and the settings shared by all
/// maps.
class IGameBalance {
public:
    virtual ~IGameBalance() = default;
    /// Each configured map's settings under its id; filled by Initialize, refilled on every update after
    /// it; entries are never removed.
    virtual const std::map<MapId, SettingsRef<MapSettings>>& Maps() const = 0;
    /// The shared part of the current balance record, read at each call.
    virtual SettingsRef<GeneralBalanceSettings> GeneralSettings() const = 0;
    /// Raised after each change of the balance record, also before Initialize.
    virtual Engine::Event<>& OnBalanceUpdated() = 0;
    /// Fills Maps from the current record.
    virtual void Initialize() = 0;
    /// The map's settings; KeyNotFoundException when the balance has none for `id`.
    virtual SettingsRef<MapSettings> GetMap(MapId id) const = 0;
    /// Sets `map` to the map's settings and returns true, or returns false when there are none.
    virtual bool TryGetMap(MapId id, SettingsRef<MapSettings>& map) const = 0;
    /// id + 1 when that map is configured; Invalid for Invalid and past the last configured map.
    virtual MapId GetNextMap(MapId id) const = 0;
};
