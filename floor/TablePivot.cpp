/*
 * Holds the chairs weakly and filters them at each call, so the list can be shorter than the one
 * set.
 */
#include "floor/TablePivot.h"

std::vector<const ICustomerSlot*> TablePivot::Chairs() const {
    std::vector<const ICustomerSlot*> live;
    for (const Engine::Weak<CustomerSlot>& chair : chairs) {
        if (const CustomerSlot* slot = chair.Get())
            live.push_back(slot);
    }
    return live;
}

void TablePivot::SetChairs(const std::vector<CustomerSlot*>& value) {
    chairs.assign(value.begin(), value.end());
}
