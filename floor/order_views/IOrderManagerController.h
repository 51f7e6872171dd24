#pragma once

#include "foundation/core/IDisposable.h"

class IOrderModel;
class IOrderView;

/// Gives every live order of the map its world view.
class IOrderManagerController : public IDisposable {
public:
    /// The order's view, or null for an order it does not show.
    virtual IOrderView* GetOrderView(const IOrderModel& order) const = 0;
};
