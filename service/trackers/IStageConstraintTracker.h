#pragma once

#include "engine/core/Event.h"

/// One run of a stage's limit: a countdown of seconds or a count of customer groups.
class IStageConstraintTracker {
public:
    virtual ~IStageConstraintTracker() = default;
    /// Seconds left, or groups still allowed to enter.
    virtual int ConstraintProgress() const = 0;
    /// Raised at every change of the progress.
    virtual Engine::Event<>& OnConstraintProgress() = 0;
    /// Raised once the limit is reached; the tracker has stopped itself.
    virtual Engine::Event<>& OnConstraintFinished() = 0;
    /// Raised when the last allowed group has entered.
    virtual Engine::Event<>& OnCustomersFinished() = 0;
    /// Stops counting; the progress keeps its value.
    virtual void StopTracking() = 0;
    virtual void StartTracking() = 0;
};
