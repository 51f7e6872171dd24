#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"

/// The dishes and counter products of the map.
class IOrderProductManagerModel {
public:
    virtual ~IOrderProductManagerModel() = default;
    /// Adds the map's dishes, then its counter products.
    virtual void Initialize(MapId mapId) = 0;
};
