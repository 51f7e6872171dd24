#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "floor/IComboListener.h"
#include "floor/IComboNotifier.h"
#include "foundation/core/IDisposable.h"

/// The combo meter and the rush of one map.
class IComboManagerModel : public IComboListener, public IComboNotifier, public IDisposable {
public:
    /// The meter reached its threshold; true until the rush ends or tracking stops.
    virtual bool Boosting() const = 0;
    /// The meter's fill as a fraction of the threshold, and whether to animate it (never, here).
    virtual Engine::Event<float, bool>& OnComboProgress() = 0;
    /// A stage with the combo enabled started tracking, with an empty meter.
    virtual Engine::Event<>& OnStartTracking() = 0;
    /// An action earned points at this world position; the display answers with HandleParticleReached.
    virtual Engine::Event<Engine::Vector3>& OnScoreEarned() = 0;
    /// Whether the combo is enabled for the stage being started.
    virtual Engine::Event<bool>& OnActiveChange() = 0;
    /// The earned points reached the meter: fills it, then drains it or starts the rush.
    virtual void HandleParticleReached() = 0;
    /// Starts tracking for the stage index with the settings in force from it on (stage start, continue).
    virtual void StartTracking(int stageNumber) = 0;
    /// Stops earning and any fill, drain or rush; a charged or running rush raises OnBoostEnded.
    virtual void StopTracking() = 0;
};
