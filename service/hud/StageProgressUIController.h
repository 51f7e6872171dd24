#pragma once

#include "common/stage/IStageManagerModel.h"
#include "engine/core/Object.h"
#include "service/goals/IStagesVisualDatabase.h"
#include "service/hud/IStageProgressUIController.h"
#include "service/hud/IStageProgressUIView.h"
#include "ui/kit/particles/UIParticles.h"

/// Keeps the stage's HUD in step with the stage manager: set up at every start and continue, the goal
/// and the limit on every progress, the limit's alerts, the closed board when the limit is reached, a
/// doubled reward, and a sparkle for every coin that lands.
class StageProgressUIController final : public IStageProgressUIController {
public:
    /// Subscribes at once; the coin particles may be null. Everything given must outlive the controller
    /// or its Dispose.
    StageProgressUIController(IStageManagerModel& model, IStageProgressUIView& view,
                              UIParticles* softParticles, const IStagesVisualDatabase& visuals);
    ~StageProgressUIController() override;
    StageProgressUIController(const StageProgressUIController&) = delete;
    StageProgressUIController& operator=(const StageProgressUIController&) = delete;

    /// Removes every subscription; once only.
    void Dispose() override;

private:
    void HandleStageStarted();
    void Sync();
    void HandleStageConstraintFinished();
    void HandleAtentionThreshold();
    void HandleConstraintAlert();
    void HandleRewardDoubled(int reward);
    void HandleSoftParticleReachedDestination();

    IStageManagerModel& model;
    IStageProgressUIView& view;
    // The session's HUD, and its coin particles with it, may be destroyed before the map is disposed.
    Engine::Weak<UIParticles> softParticles;
    const IStagesVisualDatabase& visuals;
    bool disposed = false;
};
