#pragma once

#include <vector>

#include "floor/groups/ICustomerGroupModel.h"
#include "floor/waiting_line/ICustomerGroupSlotModel.h"

/// The waiting line: a fixed row of places, front first, whose occupied places always run unbroken from
/// the front. A group that finds no usable place waits at the spawn positions and takes the first place
/// that frees.
class ICustomerQueueModel {
public:
    virtual ~ICustomerQueueModel() = default;
    /// The places, front first; empty until SetQueueSlots.
    virtual const std::vector<ICustomerGroupSlotModel*>& GroupSlots() const = 0;
    /// The groups the line may hold: the balance's MaxQueueSize, read anew, but no more than the places.
    virtual int Size() const = 0;
    /// Places that hold a group, also while it walks there.
    virtual int Count() const = 0;
    /// Groups waiting at the spawn positions for a place, first come first.
    virtual const std::vector<ICustomerGroupModel*>& WaitingGroups() const = 0;
    /// No place holds a group and none waits for one.
    virtual bool IsEmpty() const = 0;
    /// Where new groups appear, one position per customer.
    virtual const ICustomerGroupModel::Slots& Origin() const = 0;
    /// Where groups that lose patience in the line walk to.
    virtual const ICustomerGroupModel::Slots& Exit() const = 0;
    /// Makes one place per entry of `slots`, front first. A second call throws InvalidOperationException
    /// "Queue slots can only be set once". The positions must outlive the line.
    virtual void SetQueueSlots(const ICustomerGroupModel::Slots& origin,
                               const std::vector<ICustomerGroupModel::Slots>& slots,
                               const ICustomerGroupModel::Slots& exit) = 0;
    /// Frees the group's place and moves the groups behind it up; nothing for a group not in the line.
    virtual void Dequeue(ICustomerGroupModel& group) = 0;
    /// The group walks to the frontmost free usable place, or waits for one.
    virtual void Enqueue(ICustomerGroupModel& group) = 0;
    /// Empties every place and forgets the waiting groups, without telling them.
    virtual void Clear() = 0;
};
