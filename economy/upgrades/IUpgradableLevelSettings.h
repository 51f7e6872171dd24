#pragma once

/// The price of reaching one level of an upgradable entity.
class IUpgradableLevelSettings {
public:
    virtual ~IUpgradableLevelSettings() = default;
    /// Coin price; below 1 the level cannot be bought with coins.
    virtual int UpgradeSCCost() const = 0;
    /// Gem price; below 1 the level cannot be bought with gems.
    virtual int UpgradeHCCost() const = 0;
    /// A rewarded ad may pay for the level.
    virtual bool IsRewardAdEnabled() const = 0;
};
