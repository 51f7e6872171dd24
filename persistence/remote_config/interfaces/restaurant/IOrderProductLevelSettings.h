#pragma once

/// One upgrade level of a dish or counter product; the prices are those of reaching it.
class IOrderProductLevelSettings {
public:
    virtual ~IOrderProductLevelSettings() = default;
    /// Coins one served item of this level earns.
    virtual int Reward() const = 0;
    /// Coin price of the upgrade that reaches this level.
    virtual int UpgradeSCCost() const = 0;
    /// Gem price of the upgrade that reaches this level.
    virtual int UpgradeHCCost() const = 0;
    /// A rewarded ad may pay for reaching this level.
    virtual bool IsRewardAdEnabled() const = 0;
};
