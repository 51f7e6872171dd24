#pragma once

#include "economy/upgrades/UpgradableEntityRewardType.h"
#include "economy/upgrades/UpgradableEntityType.h"
#include "engine/core/Event.h"

/// The level rules of one upgradable entity over its save record and settings.
class IEntityUpgradeHandler {
public:
    virtual ~IEntityUpgradeHandler() = default;
    /// Takes the saved level, kept between 0 and MaxLevel.
    virtual void Initialize() = 0;
    /// The current level.
    virtual int Level() const = 0;
    /// The highest level the settings describe.
    virtual int MaxLevel() const = 0;
    /// Coin price of the next upgrade; 0 at MaxLevel.
    virtual int UpgradeSCCost() const = 0;
    /// Gem price of the next upgrade; 0 at MaxLevel.
    virtual int UpgradeHCCost() const = 0;
    /// The level is below MaxLevel.
    virtual bool CanUpgrade() const = 0;
    /// A rewarded ad may pay for the next upgrade.
    virtual bool IsRewardAdAvailable() const = 0;
    /// The kind of entity.
    virtual UpgradableEntityType Type() const = 0;
    /// Pays for and performs one upgrade; false when nothing was upgraded.
    virtual bool Upgrade(UpgradableEntityRewardType type) = 0;
    /// Whether an upgrade paid this way is possible now.
    virtual bool CanUpgradeUsing(UpgradableEntityRewardType type) const = 0;
    /// Raised after each level-up.
    virtual Engine::Event<>& OnUpgrade() = 0;
};
