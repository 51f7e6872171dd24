#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/SettingsEnums.h"

class IOrderProductModel;
class IUpgradableEntity;

/// The cooks, dishes and appliances of every map, with their upgrades: which of them the upgrade menu
/// shows, whether a map has an upgrade to buy, and which restaurants are fully upgraded.
class IUpgradableEntityManagerModel : public IDisposable {
public:
    /// Raised by CheckUpgradeAvailable with each built map and whether it has an upgrade to buy.
    virtual Engine::Event<MapId, bool>& OnUpgradeAvailable() = 0;
    /// Entry `index` of the map's built cook list; an ArgumentOutOfRangeException when the list is not
    /// built or has no such entry.
    virtual IUpgradableEntity& GetWorkerEntity(MapId mapId, int index) = 0;
    /// Entry `index` of the map's built dish list, as GetWorkerEntity.
    virtual IOrderProductModel& GetProductEntity(MapId mapId, int index) = 0;
    /// Entry `index` of the map's built appliance list, as GetWorkerEntity.
    virtual IOrderProductModel& GetApplianceEntity(MapId mapId, int index) = 0;
    /// The map's dish types in settings order, built and initialised on the first request; the saved
    /// list is padded with level-1 entries up to the configured count. The dishes the stages played so
    /// far have unlocked are shown in the upgrade menu, the others hidden.
    virtual const std::vector<IOrderProductModel*>& GetProducts(MapId mapId) = 0;
    /// The map's counter products, built like GetProducts.
    virtual const std::vector<IOrderProductModel*>& GetAppliances(MapId mapId) = 0;
    /// The map's cooks in id order, one per configured cook, built and initialised on the first request;
    /// the saved list is padded with level-0 entries up to the configured count. Hired cooks and the
    /// first cook not hired are shown in the upgrade menu, later ones hidden.
    virtual const std::vector<IUpgradableEntity*>& GetWorkerEntities(MapId mapId) = 0;
    /// Raised with a built cook when it is hired.
    virtual Engine::Event<IUpgradableEntity&>& OnWorkerUnlocked() = 0;
    /// Raises OnUpgradeAvailable for every map whose cooks are built.
    virtual void CheckUpgradeAvailable() = 0;
    /// Marks the restaurant fully upgraded in the restaurant progression.
    virtual void NotifyMaxUpgradesRestaurant(int restaurantId) = 0;
    /// Whether some shown cook, dish or appliance of the map can be upgraded now; false, building
    /// nothing, for a map that names no restaurant.
    virtual bool CheckForUpgrades(MapId map) = 0;
};
