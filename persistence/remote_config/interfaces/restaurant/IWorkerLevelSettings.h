#pragma once

/// One level of a cook; the prices are those of reaching it (level 1 hires the cook).
class IWorkerLevelSettings {
public:
    virtual ~IWorkerLevelSettings() = default;
    /// Cooking runs at (2 - multiplier) times game time: 1 is real time, 0.8 is 1.2 times as fast.
    virtual float WorkSpeedMultiplier() const = 0;
    /// Coin price of the upgrade that reaches this level.
    virtual int UpgradeSCCost() const = 0;
    /// Gem price of the upgrade that reaches this level.
    virtual int UpgradeHCCost() const = 0;
    /// A rewarded ad may pay for reaching this level.
    virtual bool IsRewardAdEnabled() const = 0;
};
