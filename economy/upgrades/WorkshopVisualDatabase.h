#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/upgrades/IWorkshopVisualDatabase.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"

/// The stoves' pictures, one per level, and the picture of their upgrade; shared by all maps.
class WorkshopVisualDatabase : public Quorvane::ResourcesDatabase<WorkshopVisualDatabase>,
                               public IWorkshopVisualDatabase {
public:
    /// The name term of a stove's upgrade, {0} being the level reached.
    static constexpr const char* UPGRADED_TERM_FORMAT = "Main/upgrade_stove_level_{0}";

    const std::string& GetUpgradeIcon() const override { return upgradeIcon; }
    std::optional<std::string> GetIconByLevel(int level) const override;
    std::string GetUpgradedTermByLevel(int level) const override;

    std::string upgradeIcon;
    /// The sprite of a stove at each level; entry 0 is a stove whose cook is not hired.
    std::vector<std::string> icons;

    VELMORA_JSON_RECORD(WorkshopVisualDatabase, upgradeIcon, icons)
};
