#pragma once

#include <memory>
#include <vector>

#include "floor/waiting_line/CustomerGroupSlotController.h"
#include "floor/waiting_line/CustomerQueueView.h"
#include "floor/waiting_line/ICustomerQueueController.h"
#include "floor/waiting_line/ICustomerQueueModel.h"

/// Hands the waiting line its places, origin and exit from the scene, and pairs each place with its view.
class CustomerQueueController final : public ICustomerQueueController {
public:
    CustomerQueueController(ICustomerQueueModel& model, CustomerQueueView& view);
    const std::vector<std::unique_ptr<CustomerGroupSlotController>>& GroupSlots() const { return slots; }

private:
    std::vector<std::unique_ptr<CustomerGroupSlotController>> slots;
};
