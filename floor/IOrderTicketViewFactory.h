#pragma once

#include "floor/IOrderTicketView.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// Makes the ticket view of a dish.
class IOrderTicketViewFactory {
public:
    virtual ~IOrderTicketViewFactory() = default;
    /// A new ticket view with the dish's picture.
    virtual IOrderTicketView& Create(OrderProductVisualId id) = 0;
};
