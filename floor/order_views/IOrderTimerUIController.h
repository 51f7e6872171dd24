#pragma once

#include "floor/order_views/IOrderTimerUIView.h"
#include "foundation/core/IDisposable.h"

/// Keeps one order's timer in step with the order's cooking.
class IOrderTimerUIController : public IDisposable {
public:
    /// The timer, or null once the scene has destroyed it.
    virtual IOrderTimerUIView* UIView() const = 0;
    /// Stops listening, then destroys the timer.
    virtual void Destroy() = 0;
    /// The look of a ready item: no bar; the completion icon for a dish, none for a counter item.
    virtual void SetupCounterUI() = 0;
    /// The look of a dish on the stove: the bar.
    virtual void SetupWorkshopUI() = 0;
};
