/*
 * Gives each newly created cook a stove: it listens for the model's worker event, finds the scene
 * place with the cook's id, and ties view, workstation model and controller together. It must
 * exist before the cooks are created, as it hears of them through the event alone.
 */
#include "service/WorkerManagerController.h"

#include <string>

#include "engine/scene/Transform.h"
#include "foundation/core/Exceptions.h"
#include "service/WorkstationController.h"
#include "service/WorkstationViewFactory.h"

WorkerManagerController::WorkerManagerController(IWorkerManagerModel& model, IWorkerManagerView& view)
    : model(model), view(view) {
    model.OnWorkerCreated().Add(this, &WorkerManagerController::HandleWorkerCreated);
    listening = true;
}

WorkerManagerController::~WorkerManagerController() {
    Dispose();
}

// Can run twice, here and from the destructor: the second pass finds listening false and the list
// empty.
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
    // The id doubles as the index of the place: with three pivots, ids 0 to 2 pass, while 3 or -1
    // throws.
    const int id = worker.Id();
    // A cook without a place would get another cook's stove model below; the scene must have one each.
    if (id < 0 || id >= static_cast<int>(pivots.size()))
        throw Quorvane::InvalidOperationException("The kitchen has no stove place for cook " +
                                                  std::to_string(id) + ".");
    IWorkstationView& stove = WorkstationViewFactory::Create(pivots[static_cast<size_t>(id)]);
    model.AddWorkstation(stove.Position(), stove.Rotation(), stove.FoodPosition());
    // AddWorkstation is not told the id, so this lookup relies on the model's stoves being indexed
    // by cook id.
    IWorkstationModel& workstation = *model.Workstations().at(static_cast<size_t>(id));
    workstations.push_back(WorkstationControllerFactory::Create(workstation, stove));
    worker.SetWorkstation(workstation);
}
