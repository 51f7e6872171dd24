#pragma once

#include <memory>

#include "floor/ticket_queue/IOrderTicketModel.h"

class IOrderModel;

/// Makes the kitchen's order tickets.
class IOrderTicketModelFactory {
public:
    virtual ~IOrderTicketModelFactory() = default;
    /// A new ticket over the dish, at the origin.
    virtual std::unique_ptr<IOrderTicketModel> Create(IOrderModel& order) = 0;
};
