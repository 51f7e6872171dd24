/*
 * Hands each request for a ticket card to the dish visual table.
 */
#include "floor/order_views/OrderTicketViewFactory.h"

#include "floor/order_views/OrderTicketView.h"

IOrderTicketView& OrderTicketViewFactory::Create(OrderProductVisualId id) {
    return database.GetOrderTicketById(id);
}
