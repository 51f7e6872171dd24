#pragma once

#include <optional>
#include <string>

/// The pictures of the cooks' stoves in the upgrade menu.
class IWorkshopVisualDatabase {
public:
    virtual ~IWorkshopVisualDatabase() = default;
    /// The sprite of the stoves' upgrade.
    virtual const std::string& GetUpgradeIcon() const = 0;
    /// The stove's sprite at the level; none when the level has no picture.
    virtual std::optional<std::string> GetIconByLevel(int level) const = 0;
    /// The term naming the stove's upgrade to the level, "Main/upgrade_stove_level_{0}" with at least 1.
    virtual std::string GetUpgradedTermByLevel(int level) const = 0;
};
