#pragma once

#include "floor/order_views/IOrderView.h"
#include "foundation/core/IDisposable.h"

/// Keeps one order's world view in step with the order.
class IOrderController : public IDisposable {
public:
    /// The order's view, or null once the scene has destroyed it.
    virtual IOrderView* View() const = 0;
    /// Stops listening, then gives the view back to its pool.
    virtual void Destroy() = 0;
};
