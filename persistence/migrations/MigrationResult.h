#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IMigrationInfo.h"

namespace Quorvane::Persistence {

/// The outcome of migrating a save: the model to use, the version the save was written with, and what
/// the migrations that ran reported.
template <class T>
class MigrationResult {
public:
    MigrationResult(std::unique_ptr<T> gameSave, SemanticVersion loadedVersion,
                    std::vector<std::shared_ptr<const IMigrationInfo>> migrationsInfo)
        : GameSave(std::move(gameSave)),
          LoadedVersion(loadedVersion),
          MigrationsInfo(std::move(migrationsInfo)) {}

    std::unique_ptr<T> GameSave;
    SemanticVersion LoadedVersion;
    std::vector<std::shared_ptr<const IMigrationInfo>> MigrationsInfo;
};

}  // namespace Quorvane::Persistence
