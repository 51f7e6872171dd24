#pragma once

#include <vector>

#include "persistence/remote_config/records/SettingsEnums.h"

class IOrderProductModel;
class IWorkerModel;

/// The cooks, dishes and appliances of every map, with their upgrades.
class IUpgradableEntityManagerModel {
public:
    virtual ~IUpgradableEntityManagerModel() = default;
    /// The map's dish types in settings order, built and initialised on the first request; the saved
    /// list is padded with level-1 entries up to the configured count.
    virtual const std::vector<IOrderProductModel*>& GetProducts(MapId mapId) = 0;
    /// The map's counter products, built like GetProducts.
    virtual const std::vector<IOrderProductModel*>& GetAppliances(MapId mapId) = 0;
    /// The map's cooks in id order, one per configured cook, built and initialised on the first request;
    /// the saved list is padded with level-0 entries up to the configured count. Hired cooks and the
    /// first cook not hired are shown in the upgrade menu, later ones hidden.
    virtual const std::vector<IWorkerModel*>& GetWorkers(MapId mapId) = 0;
    virtual void Dispose() = 0;
};
