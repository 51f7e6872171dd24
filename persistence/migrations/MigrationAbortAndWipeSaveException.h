#pragma once

#include <string>

#include "engine/core/Exceptions.h"
#include "foundation/json/SemanticVersion.h"

namespace Quorvane::Persistence {

/// Thrown by a migration when a save cannot be brought forward: the player starts afresh instead.
class MigrationAbortAndWipeSaveException : public Engine::Exception {
public:
    MigrationAbortAndWipeSaveException(const SemanticVersion& from, const SemanticVersion& to,
                                       const std::string& reason)
        : Engine::Exception("Aborting migration from " + from.ToString() + " to " + to.ToString() +
                            ". Reason: " + reason) {}
    const char* TypeName() const noexcept override { return "MigrationAbortAndWipeSaveException"; }
};

}  // namespace Quorvane::Persistence
