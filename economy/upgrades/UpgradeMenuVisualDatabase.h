#pragma once

#include <string>
#include <vector>

#include "floor/orders/UpgradableEntityType.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"

/// The upgrade menu's look of one entity type: its category and card templates and the sprite tag in
/// front of its bonus texts.
struct UpgradeMenuVisualDatabaseEntry {
    UpgradableEntityType type = UpgradableEntityType::OrderProduct;
    std::string category;
    std::string button;
    std::string emojiTag;

    VELMORA_JSON_RECORD(UpgradeMenuVisualDatabaseEntry, type, category, button, emojiTag)
};

/// The upgrade menu's looks per entity type ("Databases/UpgradeMenuVisualDatabase").
class UpgradeMenuVisualDatabase : public Quorvane::ResourcesDatabase<UpgradeMenuVisualDatabase> {
public:
    /// The first entry of the type; an InvalidOperationException when none matches.
    const UpgradeMenuVisualDatabaseEntry& GetByType(UpgradableEntityType type) const;
    /// The loaded database; an InvalidOperationException when its asset is missing.
    static const UpgradeMenuVisualDatabase& Require();

    std::vector<UpgradeMenuVisualDatabaseEntry> visuals;

    VELMORA_JSON_RECORD(UpgradeMenuVisualDatabase, visuals)
};
