#pragma once

#include <string>

#include "floor/order_views/OrderProductVisualDatabaseEntry.h"
#include "floor/order_views/OrderProductVisualDatabaseUpgradeEntry.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

class OrderTicketView;

/// The dish visual table: per visual id the dish's picture and model template, its name term, and the
/// ticket template and upgrade picture shared by all dishes.
class IOrderProductVisualDatabase {
public:
    virtual ~IOrderProductVisualDatabase() = default;
    /// The first entry with the id; a missing id is a KeyNotFoundException.
    virtual const OrderProductVisualDatabaseEntry& GetById(OrderProductVisualId id) const = 0;
    /// The template name of the order ticket view.
    virtual const std::string& TicketTemplate() const = 0;
    /// A new ticket card from the ticket template showing the look's picture, at the scene's root.
    virtual OrderTicketView& GetOrderTicketById(OrderProductVisualId id) const = 0;
    /// The localization term "Main/dish_{0}" with the id's number.
    virtual std::string GetProductNameTermById(OrderProductVisualId id) const = 0;
    virtual const OrderProductVisualDatabaseUpgradeEntry& GetProductUpgrade() const = 0;
};
