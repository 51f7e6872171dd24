/*
 * Stores the line's anchors as weak references, so that destroyed ones drop out when read.
 */
#include "floor/waiting_line/CustomerQueueView.h"

void CustomerQueueView::SetAnchors(const std::vector<CustomerGroupSlotView*>& value,
                                   const std::vector<CustomerSlot*>& originSlots,
                                   const std::vector<CustomerSlot*>& exitSlots) {
    // Each call replaces all three lists.
    places.assign(value.begin(), value.end());
    origin.assign(originSlots.begin(), originSlots.end());
    exit.assign(exitSlots.begin(), exitSlots.end());
}

std::vector<CustomerGroupSlotView*> CustomerQueueView::Slots() const {
    std::vector<CustomerGroupSlotView*> live;
    for (const auto& place : places) {
        // Skipping closes up the indexes: with the second of three places destroyed, the third is
        // returned at index 1.
        if (CustomerGroupSlotView* p = place.Get())
            live.push_back(p);
    }
    return live;
}
