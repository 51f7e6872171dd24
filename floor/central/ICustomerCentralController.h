#pragma once

#include "foundation/core/IDisposable.h"

#include <vector>

/// Makes a table view for every table the model announces.
class ICustomerCentralController : public IDisposable {
public:
    /// The ids of the tables given a view, in order.
    virtual const std::vector<int>& TableViews() const = 0;
};
