#pragma once

#include "floor/ICustomerQueueModel.h"

/// The customer groups of the map.
class ICustomerManagerModel {
public:
    virtual ~ICustomerManagerModel() = default;
    /// The waiting line of the groups.
    virtual ICustomerQueueModel& CustomerQueue() const = 0;
    /// Ends spawning and removes the customers.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
