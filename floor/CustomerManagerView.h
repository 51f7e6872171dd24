#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/CustomerGroupSlotView.h"
#include "floor/CustomerSlot.h"
#include "floor/ICustomerGroupModel.h"

/// The floor's customers in the scene, with the places outside the door through which seated groups
/// leave.
class CustomerManagerView final : public Engine::Behaviour {
public:
    void SetExit(const std::vector<CustomerSlot*>& value) { exit.assign(value.begin(), value.end()); }
    /// The exit positions still in the scene.
    ICustomerGroupModel::Slots Exit() const { return LiveSlots(exit); }

private:
    std::vector<Engine::Weak<CustomerSlot>> exit;
};
