#pragma once

#include "floor/order_views/IOrderTicketView.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// Makes the card of a dish's ticket.
class IOrderTicketViewFactory {
public:
    virtual ~IOrderTicketViewFactory() = default;
    /// A new card with the look's picture; the caller disposes it.
    virtual IOrderTicketView& Create(OrderProductVisualId id) = 0;
};
