#pragma once

#include <chrono>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"

/// Measures one quest's progress against its goal from its map's events.
class IQuestTracker : public IDisposable {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Forced complete, or the progress reached the goal.
    virtual bool IsComplete() const = 0;
    virtual float CurrentProgress() const = 0;
    virtual float Goal() const = 0;
    /// The sprite the quest's entry shows; empty for none.
    virtual const std::string& Icon() const = 0;
    virtual Engine::Color IconBackgroundColor() const = 0;
    /// When progress tracking first started; the zero instant before.
    virtual TimePoint TrackerStartTimeUtc() const = 0;
    /// Raised after OnQuestProgress by every evaluation that finds the tracker complete.
    virtual Engine::Event<>& OnQuestCompleted() = 0;
    /// Raised by every evaluation.
    virtual Engine::Event<>& OnQuestProgress() = 0;
    /// Notes the first start, listens to the map and evaluates.
    virtual void StartTracking() = 0;
    /// Stops listening.
    virtual void StopTracking() = 0;
    /// Reports progress, and completion when complete.
    virtual void EvaluateProgress() = 0;
    /// Completes the quest for good (it survives restarts) and evaluates.
    virtual void ForceComplete() = 0;
};
