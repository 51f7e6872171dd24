#pragma once

#include <memory>
#include <string>

#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IMigrationInfo.h"

namespace Quorvane::Persistence {

/// One step of a save's migration: moves data that versions before Version kept elsewhere.
template <class T>
class IMigration {
public:
    virtual ~IMigration() = default;
    /// The version that introduced the layout this migration produces.
    virtual const SemanticVersion& Version() const = 0;
    /// Changes model in place from the save's JSON text (the whole save file) and reports the run.
    /// Throws when the text does not have the shape the migration reads.
    virtual std::unique_ptr<IMigrationInfo> Migrate(const std::string& saveJson, T& model) = 0;
};

}  // namespace Quorvane::Persistence
