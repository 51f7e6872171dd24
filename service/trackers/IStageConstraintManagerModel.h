#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/interfaces/stages/IStageConstraintSettings.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// Runs a stage's limit through one limit tracker at a time and passes its events on.
class IStageConstraintManagerModel : public IDisposable {
public:
    /// The active tracker's progress; 0 when none is active.
    virtual int ConstraintProgress() const = 0;
    /// The kind of limit loaded or continued last.
    virtual StageConstraintType ActiveConstraintType() const = 0;
    /// The active tracker's progress changed.
    virtual Engine::Event<>& OnConstraintProgress() = 0;
    /// The active tracker reached its limit.
    virtual Engine::Event<>& OnConstraintFinished() = 0;
    /// The active tracker saw its last allowed group enter.
    virtual Engine::Event<>& OnCustomersFinished() = 0;
    /// Replaces the limit by `customersToSpawn` more groups of a `constrain` limit and starts it; the
    /// stage time stays as loaded.
    virtual void ContinueStage(int customersToSpawn, StageConstraintType constrain) = 0;
    /// Takes the stage's limit: a time limit when its stage time is not 0, else a count of groups.
    virtual void LoadStage(const IStageConstraintSettings& settings) = 0;
    /// Starts a new tracker of the loaded limit; a type without a tracker throws ArgumentException.
    virtual void StartTracking() = 0;
    /// Stops and drops the active tracker.
    virtual void StopTracking() = 0;
};
