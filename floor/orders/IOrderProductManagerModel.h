#pragma once

#include <vector>

#include "floor/orders/IOrderProductModel.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The dishes and counter products of the map.
class IOrderProductManagerModel {
public:
    virtual ~IOrderProductManagerModel() = default;
    /// The dish types, in menu order.
    virtual const std::vector<IOrderProductModel*>& Products() const = 0;
    /// The counter products, in catalogue order.
    virtual const std::vector<IOrderProductModel*>& Appliances() const = 0;
    /// Adds the map's dishes, then its counter products.
    virtual void Initialize(MapId mapId) = 0;
};
