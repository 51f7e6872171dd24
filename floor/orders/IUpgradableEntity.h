#pragma once

#include <string>

#include "engine/core/Event.h"
#include "floor/orders/IEntityUpgradeHandler.h"
#include "floor/orders/UpgradableEntityRewardType.h"
#include "floor/orders/UpgradableEntityType.h"

/// A cook, dish or counter product that can be upgraded.
class IUpgradableEntity {
public:
    virtual ~IUpgradableEntity() = default;
    /// The kind of entity.
    virtual UpgradableEntityType EntityType() const = 0;
    /// The level rules behind the entity.
    virtual IEntityUpgradeHandler& Handler() const = 0;
    /// The entity's shown name.
    virtual std::string Name() const = 0;
    /// The bonus the current level gives.
    virtual float ActiveBonus() const = 0;
    /// The bonus after the next upgrade; only below MaxLevel.
    virtual float UpgradeBonus() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual int UpgradeSCCost() const = 0;
    virtual int UpgradeHCCost() const = 0;
    /// The level is above 0.
    virtual bool Unlocked() const = 0;
    virtual bool CanUpgrade() const = 0;
    /// Whether the upgrade menu shows the entity.
    virtual bool Visibility() const = 0;
    virtual bool IsRewardAdAvailable() const = 0;
    /// Pays for and performs one upgrade; false when nothing was upgraded.
    virtual bool Upgrade(UpgradableEntityRewardType type) = 0;
    virtual bool CanUpgradeUsing(UpgradableEntityRewardType type) const = 0;
    /// Shows the entity in the upgrade menu, raising OnVisibilityChange(true).
    virtual void ShowUpgrade() = 0;
    /// Hides the entity from the upgrade menu, raising nothing.
    virtual void HideUpgrade() = 0;
    /// Raised after each level-up.
    virtual Engine::Event<>& OnUpgrade() = 0;
    /// Raised by ShowUpgrade.
    virtual Engine::Event<bool>& OnVisibilityChange() = 0;
};
