#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/IDisposable.h"

class IStageModel;
class ISagaStageView;

/// Keeps a stage node's look in step with its stage and forwards its taps.
class ISagaStageController : public IDisposable {
public:
    /// Raised with the controller when the stage's progress was written.
    virtual Engine::Event<ISagaStageController*>& OnProgressChange() = 0;
    /// Raised with the controller and the new stars minus the old.
    virtual Engine::Event<ISagaStageController*, int>& OnStarsAcquired() = 0;
    /// Raised with the controller when the stage's restaurant was unlocked.
    virtual Engine::Event<ISagaStageController*>& OnRestaurantUnlocked() = 0;
    virtual IStageModel& Model() const = 0;
    virtual ISagaStageView& View() const = 0;
    /// Shows the stage's look and stars at once.
    virtual void StaticSync() = 0;
    /// Shows the look and fills the stars with their animation; with `wait`, ends with the last fill.
    virtual Engine::Routine AnimatedSync(bool wait) = 0;
    /// Shows the look, then plays the unlock feedback to its end.
    virtual Engine::Routine PlayUnlockCycle() = 0;
    /// Plays the node's unlock burst.
    virtual void TriggerRestaurantUnlockAnimation() = 0;
};
