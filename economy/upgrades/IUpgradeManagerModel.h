#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"
#include "ui/bottom_bar/BottomBarRequestSource.h"
#include "ui/bottom_bar/IBottomBarElementModel.h"

/// The upgrade menu, a bottom-bar panel.
class IUpgradeManagerModel : public virtual IBottomBarElementModel {
public:
    /// Lists the map's upgradable entities.
    virtual void Initialize(MapId mapId) = 0;
    /// Whether a cook, dish or counter product of the restaurant can be upgraded now.
    virtual bool HasUpgradeAvailable(MapId mapId) const = 0;
    /// Asks for the menu to open on the restaurant's entities.
    virtual void RequestRestaurantOpen(int restaurantId, BottomBarRequestSource source) = 0;
    virtual void Dispose() = 0;
};
