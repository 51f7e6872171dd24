#pragma once

#include <map>
#include <string>

#include "foundation/json/Json.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IMigrationInfo.h"

namespace Quorvane::Persistence {

/// The report of a migration: the version it migrated to, and room for details.
class MigrationInfo : public IMigrationInfo {
public:
    explicit MigrationInfo(SemanticVersion version) : migrationVersion(version) {}

    /// Details of the run, by name.
    std::map<std::string, Json::Value> info;

    /// The version whose layout the migration produced.
    const SemanticVersion& MigrationVersion() const { return migrationVersion; }

private:
    SemanticVersion migrationVersion;
};

}  // namespace Quorvane::Persistence
