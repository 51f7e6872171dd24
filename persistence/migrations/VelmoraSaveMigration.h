#pragma once

#include <memory>
#include <vector>

#include "persistence/migrations/GameSaveMigration.h"
#include "persistence/records/GameSaveData.h"

/// The game's migrations: 0.16.0 (stages move to the session), then 0.20.0 (flat tutorial steps); no save
/// is too old to migrate.
class VelmoraSaveMigration final : public Quorvane::Persistence::GameSaveMigration<GameSaveData> {
public:
    VelmoraSaveMigration();

private:
    static const std::vector<std::shared_ptr<Quorvane::Persistence::IMigration<GameSaveData>>>& Migrations();
};
