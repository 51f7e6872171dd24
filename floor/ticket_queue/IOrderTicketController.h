#pragma once

#include "engine/math/Vector.h"
#include "floor/order_views/IOrderTicketView.h"
#include "foundation/core/IDisposable.h"

class IOrderModel;

/// Keeps one ticket's card where the ticket is.
class IOrderTicketController : public IDisposable {
public:
    virtual IOrderTicketView& View() const = 0;
    /// The ticket's dish.
    virtual IOrderModel& OrderModel() const = 0;
    /// Stops following the ticket and destroys the card.
    virtual void Destroy() = 0;
    /// Puts the ticket at once at the position.
    virtual void MoveTo(Engine::Vector3 position) = 0;
    /// Slides the ticket from where it is.
    virtual void Reposition(Engine::Vector3 to, float duration) = 0;
};
