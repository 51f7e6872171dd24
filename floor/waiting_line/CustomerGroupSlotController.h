#pragma once

#include "engine/core/Object.h"
#include "floor/waiting_line/CustomerGroupSlotView.h"
#include "floor/waiting_line/ICustomerGroupSlotModel.h"
#include "foundation/core/IDisposable.h"

/// Pairs one place of the waiting line with its scene object; disposing it does nothing.
class CustomerGroupSlotController final : public IDisposable {
public:
    CustomerGroupSlotController(ICustomerGroupSlotModel& model, CustomerGroupSlotView& view)
        : model(model), view(&view) {}
    ICustomerGroupSlotModel& Model() const { return model; }
    CustomerGroupSlotView* View() const { return view.Get(); }
    void Dispose() override {}

private:
    ICustomerGroupSlotModel& model;
    Engine::Weak<CustomerGroupSlotView> view;
};
