#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "economy/upgrades/IUpgradableEntitySettings.h"
#include "foundation/core/Exceptions.h"

/// The level contract over a settings record (a dish's, an appliance's or a cook's) whose `LevelSettings()`
/// entries each carry `UpgradeSCCost()`, `UpgradeHCCost()` and `IsRewardAdEnabled()`.
template <class TSettings>
class UpgradableEntitySettings final : public IUpgradableEntitySettings {
public:
    /// `settings` must outlive the adapter; its level list is read when the adapter is made.
    explicit UpgradableEntitySettings(const TSettings& settings) : settings(settings) {
        for (const auto& entry : settings.LevelSettings())
            levels.emplace_back(entry);
    }
    int MaxLevel() const override { return settings.MaxLevel(); }
    int LevelCount() const override { return static_cast<int>(levels.size()); }
    const IUpgradableLevelSettings& LevelSettings(int level) const override {
        if (level < 0 || level >= LevelCount())
            throw Quorvane::ArgumentOutOfRangeException("The level table has no entry " +
                                                        std::to_string(level));
        return levels[static_cast<std::size_t>(level)];
    }

private:
    using Entry =
        typename std::decay_t<decltype(std::declval<const TSettings&>().LevelSettings())>::value_type;

    /// One entry of the record's table seen through the level contract.
    class Level final : public IUpgradableLevelSettings {
    public:
        explicit Level(const Entry& entry) : entry(entry) {}
        int UpgradeSCCost() const override { return entry.UpgradeSCCost(); }
        int UpgradeHCCost() const override { return entry.UpgradeHCCost(); }
        bool IsRewardAdEnabled() const override { return entry.IsRewardAdEnabled(); }

    private:
        const Entry& entry;
    };

    const TSettings& settings;
    std::vector<Level> levels;
};
