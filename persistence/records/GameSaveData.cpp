/*
 * Builds map contexts and finds or replaces them by map id.
 */
#include "persistence/records/GameSaveData.h"

#include <utility>

GameContextData::GameContextData(MapId id) : id(id), mapData(std::make_unique<::MapData>()) {}

GameContextData::GameContextData(MapId id, std::chrono::system_clock::time_point lastSessionExitTime,
                                 std::unique_ptr<::MapData> mapData)
    : id(id), mapData(std::move(mapData)), lastSessionExitTime(lastSessionExitTime) {}

GameContextData* GameSaveData::GetGameContextModel(MapId id) {
    // Uses find because operator[] would insert a default context for an unknown id.
    auto it = GameContextsData.find(id);
    return it == GameContextsData.end() ? nullptr : &it->second;
}

GameContextData* GameSaveData::CreateGameContextModel(MapId mapId) {
    // Replacing assigns into the existing node: earlier context pointers stay valid, but pointers
    // to the old MapData dangle.
    auto [it, added] = GameContextsData.insert_or_assign(mapId, GameContextData(mapId));
    return &it->second;
}
