#pragma once

#include <string>

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "service/hud/StageObjectiveUIView.h"
#include "service/stage/IStageObjectiveUIModel.h"

/// Shows the objective banner as its model announces a stage: fades it in and out and writes the goal
/// line of the stage's goal type and the limit line of its limit type.
class StageObjectiveUIController final : public IDisposable {
public:
    /// Only stores both; the model must outlive the controller or its Dispose.
    StageObjectiveUIController(IStageObjectiveUIModel& model, StageObjectiveUIView& view);
    ~StageObjectiveUIController() override;
    StageObjectiveUIController(const StageObjectiveUIController&) = delete;
    StageObjectiveUIController& operator=(const StageObjectiveUIController&) = delete;

    /// Subscribes to the model's four events and the view's sound moment; once only.
    void Initialize();
    /// Removes the five subscriptions.
    void Dispose() override;

private:
    void HandleShow();
    void HandleHide();
    void HandleGoalChanged(int goal);
    void HandleRestrictionChanged(std::string text);
    void HandlePlayStageObjectiveSound();

    IStageObjectiveUIModel& model;
    // The banner goes with the map's scene, which may be unloaded before the controller is disposed.
    Engine::Weak<StageObjectiveUIView> view;
    bool subscribed = false;
};
