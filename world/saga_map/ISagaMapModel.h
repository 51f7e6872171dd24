#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

class IBundleModel;
class IMapModel;
class IRestaurantManagerModel;
class IShopModel;
class IUpgradableEntityManagerModel;

/// Whether the saga map is open: it opens on the stage manager's request and closes when a stage starts.
class ISagaMapModel : public IDisposable {
public:
    /// Raised when the map has just opened.
    virtual Engine::Event<>& OnOpenSagaMap() = 0;
    /// Raised when the map has just closed.
    virtual Engine::Event<>& OnCloseSagaMap() = 0;
    /// Raised at every opening with whether the shop is unlocked.
    virtual Engine::Event<bool>& OnIAPShopVisibilityChanged() = 0;
    /// The restaurant progression, owned by the model.
    virtual IRestaurantManagerModel& RestaurantManager() const = 0;
    /// The upgradable cooks, dishes and appliances.
    virtual IUpgradableEntityManagerModel& UpgradableEntityManager() const = 0;
    virtual IShopModel& Shop() const = 0;
    /// The bundle offers.
    virtual IBundleModel& Bundle() const = 0;
    /// Closes when open.
    virtual void CloseSagaMap() = 0;
    /// Initialises the owned models.
    virtual void Initialize() = 0;
    /// Asks the stage manager to open the map.
    virtual void OpenSagaMap() = 0;
    /// Binds the restaurants' upgrade buttons to the active map's upgrade menu.
    virtual void UpdateActiveMap(IMapModel& mapModel) = 0;
};
