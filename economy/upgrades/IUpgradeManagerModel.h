#pragma once

#include <vector>

#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "engine/core/Event.h"
#include "floor/orders/UpgradableEntityRewardType.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "ui/bottom_bar/BottomBarRequestSource.h"
#include "ui/bottom_bar/IBottomBarElementModel.h"

/// The upgrade menu, a bottom-bar panel listing one restaurant's dishes, appliances and cooks.
class IUpgradeManagerModel : public virtual IBottomBarElementModel {
public:
    /// Lists the map's upgradable entities; the saga map shows that map.
    virtual void Initialize(MapId mapId) = 0;
    /// Opens the menu on the restaurant's entities through the bottom bar; afterwards the next opening
    /// lists the saga map's restaurant again.
    virtual void RequestRestaurantOpen(int restaurantId, BottomBarRequestSource source) = 0;
    virtual void Dispose() = 0;
    /// Raised after the lists were rebuilt for another restaurant.
    virtual Engine::Event<>& OnActiveRestaurantUpdated() = 0;
    /// The listed restaurant's dishes followed by its appliances, in settings order.
    virtual const std::vector<IUpgradableEntityInfo*>& OrderProducts() const = 0;
    /// The listed restaurant's cooks, index = the cook's id.
    virtual const std::vector<IUpgradableEntityInfo*>& Workers() const = 0;
    /// Some listed entity is shown and can be upgraded now.
    virtual bool AnyUpgradeAvailable() const = 0;
    /// The last upgrade since the menu opened was paid by a rewarded ad.
    virtual bool WasUpgradedUsingRewardAd() const = 0;
    /// The saga map now shows the restaurant: its entities are listed at once.
    virtual void UpdateSagaMapDisplayedRestaurant(MapId mapId) = 0;
    /// Upgrades the entity with the payment; true when a level was bought. A rewarded ad never buys
    /// here (the ad grants the level itself) but is remembered as the last payment.
    virtual bool Upgrade(IUpgradableEntityInfo& entity, UpgradableEntityRewardType type) = 0;
    /// The rewarded ad has granted the entity its next level: the bookkeeping of a bought upgrade (the
    /// sound, the full-upgrade report) with the ad as the payment.
    virtual void CompleteRewardAdUpgrade(IUpgradableEntityInfo& entity) = 0;
    /// Whether the restaurant has an upgrade to buy.
    virtual bool HasUpgradeAvailable(MapId mapId) = 0;
};
