#pragma once

#include "floor/IOrderProductVisualDatabase.h"
#include "floor/IOrderTicketViewFactory.h"

/// Tickets from the dish table's ticket template, each showing its dish's icon; made and destroyed, not
/// pooled.
class OrderTicketViewFactory final : public IOrderTicketViewFactory {
public:
    /// The table must outlive the factory.
    explicit OrderTicketViewFactory(const IOrderProductVisualDatabase& database) : database(database) {}
    /// A missing template is an IOException, an unknown look the table's error.
    IOrderTicketView& Create(OrderProductVisualId id) override;

private:
    const IOrderProductVisualDatabase& database;
};
