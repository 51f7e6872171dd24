#pragma once

/// Makes the kitchen's order tickets.
class IOrderTicketModelFactory {
public:
    virtual ~IOrderTicketModelFactory() = default;
};
