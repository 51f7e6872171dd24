#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "floor/orders/IUpgradableEntity.h"
#include "floor/orders/UpgradableEntityRewardType.h"
#include "foundation/core/IDisposable.h"

/// One upgradable entity as the upgrade menu presents it: texts, icons, bonus texts and prices.
class IUpgradableEntityInfo : public IDisposable {
public:
    /// The level is above 0.
    virtual bool Owned() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual int UpgradeSCCost() const = 0;
    virtual int UpgradeHCCost() const = 0;
    virtual bool IsRewardAdAvailable() const = 0;
    /// The localization term of the entity's name.
    virtual std::string Name() const = 0;
    /// "Level: {0}" with the level, localized.
    virtual std::string Description() const = 0;
    /// The sprite of the entity now; none for an entity of another kind.
    virtual std::optional<std::string> Icon() const = 0;
    /// The sprite after the next upgrade.
    virtual std::optional<std::string> NextIcon() const = 0;
    /// The sprite of the bonus an upgrade improves.
    virtual std::optional<std::string> UpgradedBonusIcon() const = 0;
    virtual IUpgradableEntity& Entity() const = 0;
    /// The bonus now, as shown ("120%" for a cook, the coins of a dish).
    virtual std::string ActiveBonus() const = 0;
    /// The bonus after the next upgrade, as shown; only below MaxLevel.
    virtual std::string UpgradeBonus() const = 0;
    /// What the bonus is, as a term the view localizes ("Number of Chairs" for a table, localized).
    virtual std::string UpgradedBonusName() const = 0;
    virtual bool CanUpgrade() const = 0;
    virtual bool Visibility() const = 0;
    /// Re-raises the entity's OnUpgrade.
    virtual Engine::Event<>& OnUpgrade() = 0;
    /// Re-raises the entity's OnVisibilityChange, without the value.
    virtual Engine::Event<>& OnVisibilityChange() = 0;
    /// The level is at least MaxLevel.
    virtual bool IsOnMaxLevel() const = 0;
    virtual bool CanUpgradeUsing(UpgradableEntityRewardType type) const = 0;
    /// The price text of the payment: coins, gems, the ad button's label, and for the info popup (None)
    /// the coin price when there is one, else the gem price, else empty. Only below MaxLevel.
    virtual std::string GetFormattedUpgradeCost(UpgradableEntityRewardType type) const = 0;
    /// The payment the info popup (None) buys with: coins when the next level has a coin price, gems
    /// when it has only a gem price, else None.
    virtual UpgradableEntityRewardType InfoPaymentType() const = 0;
};
