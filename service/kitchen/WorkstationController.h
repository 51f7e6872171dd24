#pragma once

#include <memory>

#include "service/kitchen/IWorkstationController.h"
#include "service/kitchen/IWorkstationModel.h"
#include "service/kitchen/IWorkstationView.h"

/// Passes every change of a stove model on to its stove object: level, fire, rush and finished dishes.
class WorkstationController final : public IWorkstationController {
public:
    /// Starts listening and puts the fire out; both must outlive the controller.
    WorkstationController(IWorkstationModel& model, IWorkstationView& view);
    ~WorkstationController() override;
    WorkstationController(const WorkstationController&) = delete;
    WorkstationController& operator=(const WorkstationController&) = delete;

    /// Stops listening.
    void Dispose() override;

private:
    void HandleUpdateLevel(int level) { view.UpdateLevel(level); }
    void HandleStartCooking() { view.PlayFireAnimation(); }
    void HandleStopCooking() { view.StopFireAnimation(); }
    void HandleBoostingChanged(bool boosting) { view.SetBoosting(boosting); }
    void HandleCookingComplete() { view.PlayCookingComplete(); }

    IWorkstationModel& model;
    IWorkstationView& view;
    bool listening = false;
};

struct WorkstationControllerFactory {
    static std::unique_ptr<IWorkstationController> Create(IWorkstationModel& model, IWorkstationView& view) {
        return std::make_unique<WorkstationController>(model, view);
    }
};
