/*
 * Finds the menu's look for an entity type and throws instead of returning nothing, so callers use
 * the reference unchecked.
 */
#include "economy/upgrades/UpgradeMenuVisualDatabase.h"

#include "foundation/core/Exceptions.h"

// The reference points into `visuals`, so it holds only while that list is unchanged. An earlier
// entry hides a later one of the same type.
const UpgradeMenuVisualDatabaseEntry& UpgradeMenuVisualDatabase::GetByType(UpgradableEntityType type) const {
    for (const auto& entry : visuals) {
        if (entry.type == type)
            return entry;
    }
    throw Quorvane::InvalidOperationException("The upgrade menu has no look for the type " +
                                              UpgradableEntityTypeName(type));
}

const UpgradeMenuVisualDatabase& UpgradeMenuVisualDatabase::Require() {
    const UpgradeMenuVisualDatabase* database = Instance();
    if (database == nullptr)
        throw Quorvane::InvalidOperationException("The upgrade menu's visual table " + ResourcesPath() +
                                                  " is missing");
    return *database;
}
