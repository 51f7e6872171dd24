#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "service/kitchen/IWorkerManagerView.h"

/// The row of stove places, one per cook of the largest kitchen, by cook id.
class WorkerManagerView final : public Engine::Behaviour, public IWorkerManagerView {
public:
    /// The places still in the scene.
    std::vector<Engine::Transform*> WorkstationPivots() const override;
    void SetWorkstationPivots(const std::vector<Engine::Transform*>& value) {
        workstationPivots.assign(value.begin(), value.end());
    }

private:
    std::vector<Engine::Weak<Engine::Transform>> workstationPivots;
};
