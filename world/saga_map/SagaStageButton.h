#pragma once

#include "engine/scene/Behaviour.h"
#include "world/saga_map/SagaStageVisual.h"

/// One look of a stage node: the child shown while the node has that look.
class SagaStageButton : public Engine::Behaviour {
public:
    SagaStageVisual Visual() const { return visual; }
    /// Template data.
    void SetVisual(SagaStageVisual value) { visual = value; }

private:
    SagaStageVisual visual = SagaStageVisual::Unlocked;
};
