#pragma once

#include <memory>

#include "floor/customers/ICustomerModel.h"

/// Makes the customers of a group.
class ICustomerModelFactory {
public:
    virtual ~ICustomerModelFactory() = default;
    /// A new customer at place `index` of its group.
    virtual std::unique_ptr<ICustomerModel> Create(int index) = 0;
};
