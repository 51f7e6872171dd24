#pragma once

#include <memory>
#include <vector>

#include "service/kitchen/IWorkerManagerController.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkerManagerView.h"
#include "service/kitchen/IWorkstationController.h"

/// Makes a stove object for each cook the cook manager lists, builds the cook's stove model where it
/// stands and hands the stove to the cook.
class WorkerManagerController final : public IWorkerManagerController {
public:
    /// Starts listening for cooks; both must outlive the controller.
    WorkerManagerController(IWorkerManagerModel& model, IWorkerManagerView& view);
    ~WorkerManagerController() override;
    WorkerManagerController(const WorkerManagerController&) = delete;
    WorkerManagerController& operator=(const WorkerManagerController&) = delete;

    /// Stops listening and disposes every stove's controller; the stove objects stay.
    void Dispose() override;

private:
    void HandleWorkerCreated(IWorkerModel& worker);

    IWorkerManagerModel& model;
    IWorkerManagerView& view;
    std::vector<std::unique_ptr<IWorkstationController>> workstations;
    bool listening = false;
};
