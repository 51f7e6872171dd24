#pragma once

#include <memory>
#include <string>

#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IMigration.h"
#include "persistence/records/GameSaveData.h"

namespace Migration {

/// Moves the stage progress from the first map's record to the session record.
class Version_0_16_0 final : public Quorvane::Persistence::IMigration<GameSaveData> {
public:
    static constexpr SemanticVersion MinimumVersion{0, 5, 0};

    const SemanticVersion& Version() const override { return version; }
    /// A save below MinimumVersion, or one without a map context holding stages, is left as it is.
    std::unique_ptr<Quorvane::Persistence::IMigrationInfo> Migrate(const std::string& saveJson,
                                                                   GameSaveData& model) override;

private:
    SemanticVersion version{0, 16, 0};
};

}  // namespace Migration
