#pragma once

#include <vector>

#include "floor/ticket_queue/IOrderTicketPivot.h"

/// The appliance counter in the scene.
class IApplianceCounterView {
public:
    virtual ~IApplianceCounterView() = default;
    /// The counter's places in order.
    virtual std::vector<const IOrderTicketPivot*> CounterSlots() const = 0;
};
