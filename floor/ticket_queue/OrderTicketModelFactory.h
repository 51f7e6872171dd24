#pragma once

#include "floor/ticket_queue/IOrderTicketModelFactory.h"
#include "foundation/routines/ICoroutineRunner.h"

/// Makes tickets that fly on the given host's routines, in game time.
class OrderTicketModelFactory final : public IOrderTicketModelFactory {
public:
    explicit OrderTicketModelFactory(ICoroutineRunner& runner) : runner(runner) {}
    std::unique_ptr<IOrderTicketModel> Create(IOrderModel& order) override;

private:
    ICoroutineRunner& runner;
};
