#include "floor/OrderTicketViewFactory.h"

#include "floor/OrderTicketView.h"

IOrderTicketView& OrderTicketViewFactory::Create(OrderProductVisualId id) {
    return database.GetOrderTicketById(id);
}
