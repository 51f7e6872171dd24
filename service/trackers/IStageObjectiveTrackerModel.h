#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// Counts a stage's progress toward its goal: served groups or collected coins.
class IStageObjectiveTrackerModel : public IDisposable {
public:
    /// The progress counted since the last start.
    virtual int ObjectiveProgress() const = 0;
    /// Raised at the start and at every change of the progress.
    virtual Engine::Event<>& OnObjectiveProgress() = 0;
    /// Stops counting; the progress keeps its value.
    virtual void StopTracking() = 0;
    /// Counts from 0 what the goal type counts; an unknown type throws ArgumentException.
    virtual void StartTracking(StageGoalType type) = 0;
    /// Counts on from the progress reached; an unknown type throws ArgumentException.
    virtual void ContinueTracking(StageGoalType type) = 0;
};
