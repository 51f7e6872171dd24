#pragma once

#include <memory>
#include <string>

#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/MigrationResult.h"

namespace Quorvane::Persistence {

/// Brings a save written by an older application version up to the current records.
template <class T>
class IGameSaveMigration {
public:
    virtual ~IGameSaveMigration() = default;
    /// True only while Migrate runs.
    virtual bool IsMigrationInProgress() const = 0;
    /// Runs, in version order, every migration up to targetVersion that is newer than the save, and
    /// stamps the save with the application version. A save that must be abandoned comes back as a new
    /// model with the version 0.0.0. Runs on the main thread; other errors are thrown.
    virtual MigrationResult<T> Migrate(const std::string& saveJson, std::unique_ptr<T> gameSave,
                                       const SemanticVersion& targetVersion) = 0;
};

}  // namespace Quorvane::Persistence
