#pragma once

#include <memory>
#include <string>

#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IMigration.h"
#include "persistence/records/GameSaveData.h"

namespace Migration {

/// Turns the old two-part tutorial state (main sequence and dynamic steps) into the flat step list.
class Version_0_20_0 final : public Quorvane::Persistence::IMigration<GameSaveData> {
public:
    const SemanticVersion& Version() const override { return version; }
    /// A save without old dynamic steps is left as it is; the old main sequence is not carried over.
    std::unique_ptr<Quorvane::Persistence::IMigrationInfo> Migrate(const std::string& saveJson,
                                                                   GameSaveData& model) override;

private:
    SemanticVersion version{0, 20, 0};
};

}  // namespace Migration
