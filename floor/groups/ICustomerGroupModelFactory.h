#pragma once

#include <memory>

#include "floor/groups/ICustomerGroupModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"

/// Makes the customer groups; every group of the process gets the next id.
class ICustomerGroupModelFactory {
public:
    virtual ~ICustomerGroupModelFactory() = default;
    virtual std::unique_ptr<ICustomerGroupModel> Create(MatchColor color, int spawnedOrder) = 0;
    /// With `customSettings` in place of the general balance settings (a tutorial's own deciding time);
    /// they must outlive the group.
    virtual std::unique_ptr<ICustomerGroupModel> Create(MatchColor color, int spawnedOrder,
                                                        const IGeneralBalanceSettings& customSettings) = 0;
};
