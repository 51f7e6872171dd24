/*
 * Indexes the balance record's maps by id and passes its updates on. The constructor subscribes to
 * the record, Initialize makes the first fill, and each later update refills the index before
 * listeners are told. Map lookups read only that index, so before Initialize they find nothing.
 */
#include "app/context/GameBalance.h"

#include <string>

#include "foundation/core/Exceptions.h"

GameBalance::GameBalance(IGameBalanceSettings& settings) : settings(settings) {
    settings.OnUpdate().Add(this, &GameBalance::HandleUpdate);
}

GameBalance::~GameBalance() {
    Dispose();
}

void GameBalance::Dispose() {
    if (disposed)
        return;
    disposed = true;
    settings.OnUpdate().Remove(this, &GameBalance::HandleUpdate);
}

SettingsRef<GeneralBalanceSettings> GameBalance::GeneralSettings() const {
    return settings.GeneralBalanceSettings();
}

void GameBalance::Initialize() {
    Fill();
    initialized = true;
}

void GameBalance::Fill() {
    SettingsRef<std::vector<MapSettings>> all = settings.Maps();
    if (!all)
        return;
    // An id listed twice keeps its last entry, since each assignment replaces the one before.
    for (const MapSettings& map : *all)
        maps[map.Id()] = SettingsRef<MapSettings>(all, &map);
}

void GameBalance::HandleUpdate() {
    if (initialized)
        Fill();
    balanceUpdated.Invoke();
}

SettingsRef<MapSettings> GameBalance::GetMap(MapId id) const {
    auto it = maps.find(id);
    if (it == maps.end()) {
        throw Quorvane::KeyNotFoundException("The given key '" + std::to_string(static_cast<int>(id)) +
                                             "' was not present in the dictionary.");
    }
    return it->second;
}

bool GameBalance::TryGetMap(MapId id, SettingsRef<MapSettings>& map) const {
    auto it = maps.find(id);
    if (it == maps.end())
        return false;
    map = it->second;
    return true;
}

MapId GameBalance::GetNextMap(MapId id) const {
    if (id == MapId::Invalid)
        return MapId::Invalid;
    // With maps 1, 2 and 4 configured, the map after 2 is Invalid: the gap at 3 is not skipped.
    const auto next = static_cast<MapId>(static_cast<int>(id) + 1);
    return maps.count(next) != 0 ? next : MapId::Invalid;
}
