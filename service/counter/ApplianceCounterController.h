#pragma once

#include "service/counter/IApplianceCounterController.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/counter/IApplianceCounterView.h"

/// Hands the counter model the counter's places.
class ApplianceCounterController final : public IApplianceCounterController {
public:
    /// Both must outlive the controller; the places must outlive the model's use of them.
    ApplianceCounterController(IApplianceCounterModel& model, IApplianceCounterView& view)
        : model(model), view(view) {}
    void Initialize() override { model.SetupSlots(view.CounterSlots()); }

private:
    IApplianceCounterModel& model;
    IApplianceCounterView& view;
};
