/*
 * Finds its track segment among its children on waking and exposes its own transform.
 */
#include "world/saga_map/StageContainer.h"

#include "engine/scene/GameObject.h"
#include "world/saga_map/SagaStageTrackView.h"

void StageContainer::Awake() {
    track = GetGameObject()->GetComponentInChildren<SagaStageTrackView>(true);
}

Engine::Transform* StageContainer::Transform() const {
    return GetTransform();
}
