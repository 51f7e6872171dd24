#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/waiting_line/CustomerGroupSlotView.h"

/// The waiting line in the scene: its places, front first, where groups appear and where those that lose
/// patience in the line leave.
class CustomerQueueView final : public Engine::Behaviour {
public:
    void SetAnchors(const std::vector<CustomerGroupSlotView*>& places,
                    const std::vector<CustomerSlot*>& origin, const std::vector<CustomerSlot*>& exit);
    /// The places still in the scene, front first.
    std::vector<CustomerGroupSlotView*> Slots() const;
    ICustomerGroupModel::Slots Origin() const { return LiveSlots(origin); }
    ICustomerGroupModel::Slots Exit() const { return LiveSlots(exit); }

private:
    std::vector<Engine::Weak<CustomerGroupSlotView>> places;
    std::vector<Engine::Weak<CustomerSlot>> origin;
    std::vector<Engine::Weak<CustomerSlot>> exit;
};
