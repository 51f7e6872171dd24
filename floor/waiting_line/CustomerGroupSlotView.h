#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/groups/ICustomerGroupModel.h"

/// One place of the waiting line in the scene: a standing position per member of a group.
class CustomerGroupSlotView final : public Engine::Behaviour {
public:
    void SetSlots(const std::vector<CustomerSlot*>& value);
    /// The positions still in the scene, in order.
    ICustomerGroupModel::Slots Slots() const;

private:
    std::vector<Engine::Weak<CustomerSlot>> slots;
};

/// The live slots among `slots`, in order.
ICustomerGroupModel::Slots LiveSlots(const std::vector<Engine::Weak<CustomerSlot>>& slots);
