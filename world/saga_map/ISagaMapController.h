#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

class IRestaurantController;
class ISagaStageController;

/// Builds the saga map's path and buildings, places the clouds and the camera's far bound, and relays
/// the nodes' and restaurants' events.
class ISagaMapController : public IDisposable {
public:
    /// Raised with a node whose stage's progress was written.
    virtual Engine::Event<ISagaStageController*>& OnStageProgressChange() = 0;
    /// Raised with a node and the stars its stage gained.
    virtual Engine::Event<ISagaStageController*, int>& OnStageStarsAcquired() = 0;
    /// Raised with the first stage of a restaurant that has just been unlocked.
    virtual Engine::Event<ISagaStageController*>& OnRestaurantStageUnlocked() = 0;
    /// Raised with a restaurant whose level changed.
    virtual Engine::Event<IRestaurantController*>& OnRestaurantLevelChange() = 0;
    /// Builds the path and the buildings and places the clouds.
    virtual void Initialize() = 0;
    /// Moves the fog and the camera's far bound to the next restaurant's first stage.
    virtual void UpdateFog() = 0;
};
