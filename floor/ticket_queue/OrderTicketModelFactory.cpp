/*
 * Builds each ticket from the caller's order, the shared time provider and the factory's runner,
 * and hands over ownership.
 */
#include "floor/ticket_queue/OrderTicketModelFactory.h"

#include "floor/ticket_queue/OrderTicketModel.h"
#include "foundation/providers/TimeProvider.h"

std::unique_ptr<IOrderTicketModel> OrderTicketModelFactory::Create(IOrderModel& order) {
    return std::make_unique<OrderTicketModel>(order, Quorvane::TimeProvider::Instance(), runner);
}
