#pragma once

#include <vector>

#include "economy/upgrades/IUpgradableEntityManagerModel.h"

class IWorkerModel;

/// The upgradable entities of every map, with the cooks as the kitchen runs them.
class IWorkerEntityManagerModel : public IUpgradableEntityManagerModel {
public:
    /// The cooks of GetWorkerEntities, in the same order, built on the first request of either.
    virtual const std::vector<IWorkerModel*>& GetWorkers(MapId mapId) = 0;
};
