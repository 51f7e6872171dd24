#include "service/kitchen/WorkerManagerController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"
#include "service/kitchen/WorkstationController.h"
#include "service/kitchen/WorkstationViewFactory.h"

WorkerManagerController::WorkerManagerController(IWorkerManagerModel& model, IWorkerManagerView& view)
    : model(model), view(view) {
    model.OnWorkerCreated().Add(this, &WorkerManagerController::HandleWorkerCreated);
    listening = true;
}

WorkerManagerController::~WorkerManagerController() {
    Dispose();
}

void WorkerManagerController::Dispose() {
    if (listening) {
        listening = false;
        model.OnWorkerCreated().Remove(this, &WorkerManagerController::HandleWorkerCreated);
    }
    for (auto& workstation : workstations)
        workstation->Dispose();
    workstations.clear();
}

void WorkerManagerController::HandleWorkerCreated(IWorkerModel& worker) {
    const std::vector<Engine::Transform*> pivots = view.WorkstationPivots();
    const int id = worker.Id();
    // The cooks come from the remote settings and the places from the scene: a cook beyond the places
    // works without a stove (its dishes cook where they are) rather than taking another cook's stove
    // model or stopping the map.
    if (id < 0 || id >= static_cast<int>(pivots.size())) {
        Engine::Debug::LogError("[WorkerManagerController] The kitchen has no stove place for cook " +
                                std::to_string(id) + ".");
        return;
    }
    IWorkstationView& stove = WorkstationViewFactory::Create(pivots[static_cast<size_t>(id)]);
    model.AddWorkstation(stove.Position(), stove.Rotation(), stove.FoodPosition());
    IWorkstationModel& workstation = *model.Workstations().at(static_cast<size_t>(id));
    workstations.push_back(WorkstationControllerFactory::Create(workstation, stove));
    worker.SetWorkstation(workstation);
}
