/*
 * Holds the scene parts of the saga map's path and the nodes created on it. The accessors that
 * return references need their part wired before the controller is built or used.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "world/saga_map/ISagaMapView.h"

class RestaurantManagerView;

/// The scene component at the saga map's root that holds its path.
class SagaMapView : public CoroutineRunnerBehaviour, public ISagaMapView {
public:
    /// The parts the scene wires up.
    struct References {
        ICameraBoundsManager* bounds = nullptr;
        // Place i belongs to stage i, so at least as many are needed as there are stages;
        // SagaMapController throws when one is missing.
        std::vector<StageContainer*> stageContainers;
        RestaurantManagerView* restaurantManager = nullptr;
        SagaMapCloud* sagaCloud = nullptr;
        SagaMapCloud* lastStageCloud = nullptr;
    };
    /// Scene data.
    void SetReferences(References value) { refs = std::move(value); }

    const std::vector<ISagaStageView*>& Stages() const override { return stages; }
    ICameraBoundsManager& CameraBounds() const override { return *refs.bounds; }
    const std::vector<StageContainer*>& StageContainers() const override { return refs.stageContainers; }
    IRestaurantManagerView& RestaurantManager() const override;
    SagaMapCloud& SagaCloud() const override { return *refs.sagaCloud; }
    SagaMapCloud& LastStageCloud() const override { return *refs.lastStageCloud; }
    void AddStage(ISagaStageView& stage, int index) override;
    // The base class makes this component the coroutine runner.
    ICoroutineRunner& Runner() override { return *this; }

private:
    References refs;
    // Borrowed nodes in the order they were added; callers index this list by stage.
    std::vector<ISagaStageView*> stages;
};
