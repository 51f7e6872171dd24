#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/ticket_queue/OrderTicketPivot.h"
#include "service/counter/IApplianceCounterView.h"

/// The counter: its places, in order, where one item of each product stands.
class ApplianceCounterView final : public Engine::Behaviour, public IApplianceCounterView {
public:
    /// The places still in the scene.
    std::vector<const IOrderTicketPivot*> CounterSlots() const override;
    void SetCounterSlots(const std::vector<OrderTicketPivot*>& value);
    /// The number of places.
    int SlotCount() const { return static_cast<int>(counterSlots.size()); }

private:
    std::vector<Engine::Weak<OrderTicketPivot>> counterSlots;
};
