/*
 * Holds the counter's places weakly; reading them skips places that are gone, so the result can be
 * shorter than SlotCount.
 */
#include "service/ApplianceCounterView.h"

std::vector<Engine::Transform*> ApplianceCounterView::CounterSlots() const {
    std::vector<Engine::Transform*> slots;
    for (const auto& slot : counterSlots) {
        if (Engine::Transform* t = slot.Get())
            slots.push_back(t);
    }
    return slots;
}

void ApplianceCounterView::SetCounterSlots(const std::vector<Engine::Transform*>& value) {
    counterSlots.assign(value.begin(), value.end());
}
