#include "persistence/records/SaveRecordTypes.h"

#include "foundation/json/Json.h"
#include "persistence/GameSaveFile.h"
#include "persistence/records/GameSaveData.h"

void RegisterSaveRecordTypes() {
    Quorvane::Json::RegisterType<GameSaveData, Quorvane::Persistence::BaseSaveData>();
}

// The save records' JSON readers and writers, generated once here for every unit that names them.
VELMORA_JSON_INSTANTIATE(GameSaveData);
VELMORA_JSON_INSTANTIATE(Quorvane::Persistence::GameSaveFile<GameSaveData>);
VELMORA_JSON_INSTANTIATE(PlayerData);
VELMORA_JSON_INSTANTIATE(GameSessionData);
