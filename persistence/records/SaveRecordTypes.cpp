#include "persistence/records/SaveRecordTypes.h"

#include "foundation/json/Json.h"
#include "persistence/GameSaveFile.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/records/DailyDealsSettings.h"

void RegisterSaveRecordTypes() {
    Quorvane::Json::RegisterType<GameSaveData, Quorvane::Persistence::BaseSaveData>();
    // A day's deals are saved whole, so they keep the prices they were put on sale with.
    Quorvane::Json::RegisterType<DailyDealsEntrySettings, IDailyDealsEntrySettings>();
}

// The save records' JSON readers and writers, generated once here for every unit that names them.
VELMORA_JSON_INSTANTIATE(GameSaveData);
VELMORA_JSON_INSTANTIATE(Quorvane::Persistence::GameSaveFile<GameSaveData>);
VELMORA_JSON_INSTANTIATE(PlayerData);
VELMORA_JSON_INSTANTIATE(GameSessionData);

// The save's text writers, for every unit that writes a save or its model.
template std::string Quorvane::Persistence::JsonTextWriter::Write(
    const Quorvane::Persistence::GameSaveFile<GameSaveData>& value);
template std::string Quorvane::Persistence::JsonTextWriter::Write(const GameSaveData& value);
template void Quorvane::Persistence::JsonTextWriter::WriteInPieces(
    const Quorvane::Persistence::GameSaveFile<GameSaveData>& value, std::size_t pieceBytes,
    const Quorvane::Persistence::JsonTextWriter::PieceSink& sink);
