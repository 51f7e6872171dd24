#pragma once

#include <vector>

#include "persistence/remote_config/records/SettingsEnums.h"

class IOrderProductModel;

/// The cooks, dishes and appliances of every map, with their upgrades.
class IUpgradableEntityManagerModel {
public:
    virtual ~IUpgradableEntityManagerModel() = default;
    /// The map's dish types in settings order, built and initialised on the first request; the saved
    /// list is padded with level-1 entries up to the configured count.
    virtual const std::vector<IOrderProductModel*>& GetProducts(MapId mapId) = 0;
    /// The map's counter products, built like GetProducts.
    virtual const std::vector<IOrderProductModel*>& GetAppliances(MapId mapId) = 0;
    virtual void Dispose() = 0;
};
