#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/IDisposable.h"

class IRestaurantModel;

/// Keeps a restaurant's building at the look of its level.
class IRestaurantController : public IDisposable {
public:
    /// Raised with the controller when the restaurant's level changed; the building waits for the
    /// post-stage sequence.
    virtual Engine::Event<IRestaurantController*>& OnLevelChange() = 0;
    virtual IRestaurantModel& Model() const = 0;
    /// Builds nothing; follows the model and shows the look of its level.
    virtual void Initialize() = 0;
    /// Shows the look of the level at once.
    virtual void SyncView() = 0;
    /// Plays the step of the level to its end.
    virtual Engine::Routine AnimatedSyncView() = 0;
    /// From level 1 on, hides the start look and shows the level's look.
    virtual void UpdateInitialEvolutionState() = 0;
};
