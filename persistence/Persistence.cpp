/*
 * Instantiates the persistence template for GameSaveData here, matching the header's extern
 * declaration, and defines the constructor of the game's concrete class.
 */
#include "persistence/Persistence.h"

#include "persistence/records/SaveRecordTypes.h"

template class Quorvane::Persistence::Persistence<GameSaveData>;

Persistence::Persistence(
    std::unique_ptr<Quorvane::Persistence::IGameSaveMigration<GameSaveData>> gameSaveMigration,
    std::unique_ptr<Quorvane::Threading::IMainThread> mainThread,
    std::unique_ptr<Quorvane::Persistence::IStringCryptographer> cryptographer, std::string saveFileName)
    : Quorvane::Persistence::Persistence<GameSaveData>(std::move(gameSaveMigration), std::move(mainThread),
                                                       std::move(cryptographer), std::move(saveFileName)) {
    // Runs after the base constructor, so a null argument throws before anything is registered.
    RegisterSaveRecordTypes();
}
