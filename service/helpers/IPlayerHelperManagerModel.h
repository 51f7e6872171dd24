#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

/// The idle hints of one map: while a stage runs, shows a pointing hand over the most important obvious
/// tap the player has not made for a configured time, one hint at a time.
class IPlayerHelperManagerModel : public IDisposable {
public:
    /// A hint is to show over this world position.
    virtual Engine::Event<Engine::Vector3>& OnDisplayHelper() = 0;
    /// The hint on screen is withdrawn.
    virtual Engine::Event<>& OnHideHelper() = 0;
    /// Starts the hints of the stage's interval (none when no interval covers the index); nothing while
    /// already started.
    virtual void StartHelpers(int stageNumber) = 0;
    /// Stops every hint, hiding the one on screen.
    virtual void StopHelpers() = 0;
};
