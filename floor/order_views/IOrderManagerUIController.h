#pragma once

#include "foundation/core/IDisposable.h"

class IOrderModel;
class IOrderTimerUIView;

/// Gives every live order of the map its timer on the screen layer.
class IOrderManagerUIController : public IDisposable {
public:
    /// The order's timer, or null for an order it does not show.
    virtual IOrderTimerUIView* GetOrderTimer(const IOrderModel& order) const = 0;
};
