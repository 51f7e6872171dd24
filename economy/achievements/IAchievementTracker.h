#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

/// Decides when one achievement is reached.
class IAchievementTracker : public IDisposable {
public:
    virtual Engine::Event<>& OnAchievementCompleted() = 0;
    virtual bool IsComplete() const = 0;
    /// Listens and evaluates at once.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    /// Reports completion when complete.
    virtual void EvaluateProgress() = 0;
};
