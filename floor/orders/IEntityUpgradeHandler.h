#pragma once

#include "engine/core/Event.h"
#include "floor/orders/UpgradableEntityRewardType.h"
#include "floor/orders/UpgradableEntityType.h"

/// The level rules of one upgradable entity over its save record and settings.
class IEntityUpgradeHandler {
public:
    virtual ~IEntityUpgradeHandler() = default;
    /// Raised by every SetLevel with the previous and the new level.
    virtual Engine::Event<int, int>& OnLevelChange() = 0;
    /// Raised after each level bought or granted.
    virtual Engine::Event<>& OnUpgrade() = 0;
    /// The saved level.
    virtual int Level() const = 0;
    /// The highest level the settings describe.
    virtual int MaxLevel() const = 0;
    /// Coin price of the next level; 0 at MaxLevel.
    virtual int UpgradeSCCost() const = 0;
    /// Gem price of the next level; 0 at MaxLevel.
    virtual int UpgradeHCCost() const = 0;
    /// The next level can be paid now with coins, with gems or by a rewarded ad.
    virtual bool CanUpgrade() const = 0;
    /// The kind of entity.
    virtual UpgradableEntityType Type() const = 0;
    /// A rewarded ad may pay for the next level; false at MaxLevel.
    virtual bool IsRewardAdAvailable() const = 0;
    /// Takes the saved level, brought within 0 to MaxLevel in the save, and raises OnLevelChange with it.
    virtual void Initialize() = 0;
    /// Pays the next level with coins or gems and raises the level; false (nothing spent or changed) for
    /// any other payment, at MaxLevel, for a price below 1 or when the wallet refuses.
    virtual bool Upgrade(UpgradableEntityRewardType type) = 0;
    /// Whether an upgrade paid or allowed this way is possible now.
    virtual bool CanUpgradeUsing(UpgradableEntityRewardType type) const = 0;
    /// Stores the level in the save and raises OnLevelChange; an InvalidOperationException above MaxLevel.
    virtual void SetLevel(int targetLevel) = 0;
    /// Grants the next level without payment (a rewarded ad paid for it), raises OnUpgrade and reports it.
    virtual void UpgradeLevel() = 0;
};
