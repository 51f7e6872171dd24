/*
 * Registers stage nodes and links them to the tracks of their containers.
 */
#include "world/saga_map/SagaMapView.h"

#include "world/restaurants/RestaurantManagerView.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/saga_map/StageContainer.h"

IRestaurantManagerView& SagaMapView::RestaurantManager() const {
    return *refs.restaurantManager;
}

void SagaMapView::AddStage(ISagaStageView& stage, int index) {
    stages.push_back(&stage);
    // Stage 0 gets no track. An index past the containers is still registered, just without one.
    if (index >= 1 && index < static_cast<int>(refs.stageContainers.size()))
        stage.SetTrackView(refs.stageContainers[static_cast<std::size_t>(index)]->Track());
}
