/*
 * Gives out the stove places still alive, in their stored order, as a fresh list on each call.
 */
#include "service/kitchen/WorkerManagerView.h"

#include "engine/scene/Transform.h"

std::vector<Engine::Transform*> WorkerManagerView::WorkstationPivots() const {
    std::vector<Engine::Transform*> alive;
    for (const auto& pivot : workstationPivots) {
        if (Engine::Transform* t = pivot.Get())
            alive.push_back(t);
    }
    return alive;
}
