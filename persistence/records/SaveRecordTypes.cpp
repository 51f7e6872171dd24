#include "persistence/records/SaveRecordTypes.h"

#include "foundation/json/Json.h"
#include "persistence/records/GameSaveData.h"

void RegisterSaveRecordTypes() {
    Quorvane::Json::RegisterType<GameSaveData, Quorvane::Persistence::BaseSaveData>();
}
