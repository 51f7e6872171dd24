/*
 * Keeps weak references to the standing positions and builds a fresh list on each read.
 */
#include "floor/waiting_line/CustomerGroupSlotView.h"

ICustomerGroupModel::Slots LiveSlots(const std::vector<Engine::Weak<CustomerSlot>>& slots) {
    ICustomerGroupModel::Slots live;
    for (const auto& slot : slots) {
        // With A, B and C set and B gone the result is A, C, so it can be shorter than what was
        // set.
        if (const CustomerSlot* s = slot.Get())
            live.push_back(s);
    }
    return live;
}

void CustomerGroupSlotView::SetSlots(const std::vector<CustomerSlot*>& value) {
    slots.assign(value.begin(), value.end());
}

ICustomerGroupModel::Slots CustomerGroupSlotView::Slots() const {
    return LiveSlots(slots);
}
