#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

class IRestaurantController;

/// The restaurants' buildings on the saga map.
class IRestaurantManagerController : public IDisposable {
public:
    /// Raised with a restaurant's controller when its level changed.
    virtual Engine::Event<IRestaurantController*>& OnRestaurantLevelChange() = 0;
    /// Builds a building per restaurant of the model at its anchor.
    virtual void Initialize() = 0;
};
