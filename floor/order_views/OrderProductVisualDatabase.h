#pragma once

#include <string>
#include <vector>

#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/order_views/OrderProductVisualDatabaseEntry.h"
#include "floor/order_views/OrderProductVisualDatabaseUpgradeEntry.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"

/// The looks of every dish and counter product, shared by all maps.
class OrderProductVisualDatabase : public Quorvane::ResourcesDatabase<OrderProductVisualDatabase>,
                                   public IOrderProductVisualDatabase {
public:
    /// The name term of a dish, {0} being the number of its look.
    static constexpr const char* PRODUCT_NAME_TERM_FORMAT = "Main/dish_{0}";

    const OrderProductVisualDatabaseEntry& GetById(OrderProductVisualId id) const override;
    const std::string& TicketTemplate() const override { return ticketTemplate; }
    OrderTicketView& GetOrderTicketById(OrderProductVisualId id) const override;
    std::string GetProductNameTermById(OrderProductVisualId id) const override;
    const OrderProductVisualDatabaseUpgradeEntry& GetProductUpgrade() const override { return upgradeIcon; }
    /// Every entry, in the table's order.
    const std::vector<OrderProductVisualDatabaseEntry>& OrderProducts() const { return orderProducts; }

    std::string ticketTemplate;
    OrderProductVisualDatabaseUpgradeEntry upgradeIcon;
    std::vector<OrderProductVisualDatabaseEntry> orderProducts;

    VELMORA_JSON_RECORD(OrderProductVisualDatabase, ticketTemplate, upgradeIcon, orderProducts)
};
