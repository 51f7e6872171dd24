/*
 * Supplies the game's migration list and a lowest supported version of zero to the generic save
 * migration.
 */
#include "persistence/migrations/VelmoraSaveMigration.h"

#include "persistence/migrations/Version_0_16_0.h"
#include "persistence/migrations/Version_0_20_0.h"

VelmoraSaveMigration::VelmoraSaveMigration()
    : GameSaveMigration(Migrations(), SemanticVersion::ZeroVersion) {}

// A static member, so the constructor can call it before the base exists; the list is built once
// and its migration objects are shared between instances.
const std::vector<std::shared_ptr<Quorvane::Persistence::IMigration<GameSaveData>>>&
VelmoraSaveMigration::Migrations() {
    static const std::vector<std::shared_ptr<Quorvane::Persistence::IMigration<GameSaveData>>> migrations{
        std::make_shared<Migration::Version_0_16_0>(), std::make_shared<Migration::Version_0_20_0>()};
    return migrations;
}
