#pragma once

#include <memory>

#include "floor/waiting_line/ICustomerGroupSlotModel.h"

/// Makes the places of the waiting line.
class ICustomerGroupSlotModelFactory {
public:
    virtual ~ICustomerGroupSlotModelFactory() = default;
    /// A new empty place over the positions, which must outlive it.
    virtual std::unique_ptr<ICustomerGroupSlotModel> Create(const ICustomerGroupModel::Slots& slots) = 0;
};
