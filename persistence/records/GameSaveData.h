#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/AnalyticsData.h"
#include "persistence/records/BaseSaveData.h"
#include "persistence/records/GameSessionData.h"
#include "persistence/records/MapData.h"
#include "persistence/records/PlayerData.h"
#include "persistence/records/SaveRecordReading.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The saved state of one map context.
class GameContextData {
public:
    /// A new context of the map: a fresh map record, never left.
    explicit GameContextData(MapId id = MapId::Restaurant1);
    GameContextData(MapId id, std::chrono::system_clock::time_point lastSessionExitTime,
                    std::unique_ptr<::MapData> mapData);
    GameContextData(GameContextData&&) = default;
    GameContextData& operator=(GameContextData&&) = default;

    /// Which map.
    MapId Id() const { return id; }
    void SetId(MapId value) { id = value; }
    /// The map's floor and quest state.
    ::MapData* MapData() const { return mapData.get(); }
    void SetMapData(std::unique_ptr<::MapData> value) { mapData = std::move(value); }
    /// When the player last left this map's session (UTC); the zero time when never.
    std::chrono::system_clock::time_point LastSessionExitTime() const { return lastSessionExitTime; }
    void SetLastSessionExitTime(std::chrono::system_clock::time_point value) { lastSessionExitTime = value; }

    VELMORA_JSON_RECORD(GameContextData, id, mapData, lastSessionExitTime)

private:
    MapId id = MapId::Restaurant1;
    std::unique_ptr<::MapData> mapData;
    std::chrono::system_clock::time_point lastSessionExitTime{};
};

/// The root of the game's save: the player, the analytics counters, the session and every map context.
class GameSaveData final : public Quorvane::Persistence::BaseSaveData {
public:
    std::unique_ptr<PlayerData> PlayerModel = std::make_unique<PlayerData>();
    std::unique_ptr<::AnalyticsData> AnalyticsModel = std::make_unique<::AnalyticsData>();
    std::unique_ptr<::GameSessionData> GameSessionData = std::make_unique<::GameSessionData>();
    std::map<MapId, GameContextData> GameContextsData;

    /// A new save with a fresh default tree.
    GameSaveData() = default;
    GameSaveData(GameSaveData&&) = default;
    GameSaveData& operator=(GameSaveData&&) = default;

    /// The map's context record, or null when the map has none.
    GameContextData* GetGameContextModel(MapId id);
    /// Stores a fresh context record for the map (replacing one it had) and returns it.
    GameContextData* CreateGameContextModel(MapId mapId);

    VELMORA_JSON_DERIVED_RECORD(GameSaveData, Quorvane::Persistence::BaseSaveData, PlayerModel,
                                AnalyticsModel, GameSessionData, GameContextsData)
};

template <>
struct Quorvane::Serialization::Json::JsonConverter<GameSaveData>
    : Quorvane::Persistence::SaveRecordReading<GameSaveData> {};

namespace Quorvane::Persistence {
template <class T>
class GameSaveFile;
}  // namespace Quorvane::Persistence

VELMORA_JSON_EXTERN(GameSaveData);
VELMORA_JSON_EXTERN(Quorvane::Persistence::GameSaveFile<GameSaveData>);
