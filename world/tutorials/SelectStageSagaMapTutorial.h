#pragma once

#include "world/tutorials/BaseSagaMapTutorialSequence.h"

/// Leads a new player from the saga map to the next stage: the hand points at the second stage's node,
/// then at the Play button of the popup it opens, and the tutorial ends with that tap. Meanwhile the map
/// cannot be dragged, the first stage, the map's screen and the restaurant buttons ignore taps, and so
/// do the popup's close and upgrade buttons.
class SelectStageSagaMapTutorial final : public BaseSagaMapTutorialSequence {
public:
    /// How far right of the next stage the hand sits.
    static constexpr float NEXT_STAGE_HAND_OFFSET = 1.2f;

    SelectStageSagaMapTutorial();
    void StartTutorial() override;
    void ExitTutorial() override;

protected:
    void SendStartTutorialAnalytics() override;
    void SendCompletionTutorialAnalytics() override {}

private:
    void PlaceTutorialHandOverNextStage();
    void HandleNextStageClick();
    void HandlePopupOpenFinish();
    void HandlePlayClick();
    void RemoveListeners();

    ISagaStageView* previousStage = nullptr;
    ISagaStageView* nextStage = nullptr;
    IStageManagerUIView* popup = nullptr;
};
