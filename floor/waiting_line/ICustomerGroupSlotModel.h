#pragma once

#include "floor/groups/ICustomerGroupModel.h"

/// One place of the waiting line: a standing position per member of the group that holds it.
class ICustomerGroupSlotModel {
public:
    virtual ~ICustomerGroupSlotModel() = default;
    virtual const ICustomerGroupModel::Slots& Slots() const = 0;
    /// A group holds the place.
    virtual bool Occupied() const = 0;
    /// The group holding the place, or null.
    virtual ICustomerGroupModel* ActiveGroup() const = 0;
    /// The group takes the place and walks to it.
    virtual void Add(ICustomerGroupModel& group) = 0;
    /// Empties the place without telling its group.
    virtual void Clear() = 0;
};
