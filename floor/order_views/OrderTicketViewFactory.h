#pragma once

#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/order_views/IOrderTicketViewFactory.h"

/// Makes ticket cards from the dish visual table; cards are made and destroyed, never pooled.
class OrderTicketViewFactory final : public IOrderTicketViewFactory {
public:
    /// The table must outlive the factory.
    explicit OrderTicketViewFactory(const IOrderProductVisualDatabase& database) : database(database) {}
    IOrderTicketView& Create(OrderProductVisualId id) override;

private:
    const IOrderProductVisualDatabase& database;
};
