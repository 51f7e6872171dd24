/*
 * Holds the counter's places weakly and hands out those still alive, in order, so the result can
 * be shorter than SlotCount.
 */
#include "service/counter/ApplianceCounterView.h"

std::vector<const IOrderTicketPivot*> ApplianceCounterView::CounterSlots() const {
    std::vector<const IOrderTicketPivot*> slots;
    for (const auto& slot : counterSlots) {
        if (const OrderTicketPivot* place = slot.Get())
            slots.push_back(place);
    }
    return slots;
}

void ApplianceCounterView::SetCounterSlots(const std::vector<OrderTicketPivot*>& value) {
    counterSlots.assign(value.begin(), value.end());
}
