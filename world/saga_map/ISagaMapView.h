#pragma once

#include <vector>

#include "foundation/routines/ICoroutineRunner.h"

class ICameraBoundsManager;
class IRestaurantManagerView;
class ISagaStageView;
class SagaMapCloud;
class StageContainer;

/// The saga map's path in the scene: the stage places and nodes, the camera bounds, the restaurants'
/// anchors and the clouds. Also the routine host of the map's sequences.
class ISagaMapView {
public:
    virtual ~ISagaMapView() = default;
    /// The stage nodes, in stage order.
    virtual const std::vector<ISagaStageView*>& Stages() const = 0;
    /// The bounds of the map's dragged camera.
    virtual ICameraBoundsManager& CameraBounds() const = 0;
    /// One place per configured stage, by stage id.
    virtual const std::vector<StageContainer*>& StageContainers() const = 0;
    /// The restaurants' anchors.
    virtual IRestaurantManagerView& RestaurantManager() const = 0;
    /// The fog beyond the next restaurant.
    virtual SagaMapCloud& SagaCloud() const = 0;
    /// The cloud after the last stage.
    virtual SagaMapCloud& LastStageCloud() const = 0;
    /// Registers the node of stage `index`; from stage 1 on it takes its place's track segment.
    virtual void AddStage(ISagaStageView& stage, int index) = 0;
    /// The map as a routine host.
    virtual ICoroutineRunner& Runner() = 0;
};
