#pragma once

#include "world/tutorials/TutorialSequence.h"

class IBottomBarUIView;
class IRestaurantManagerUIController;
class ISagaMapManager;
class ISagaMapUIController;
class ISagaMapUIView;
class ISagaMapView;
class ISagaStageView;
class IStageManagerModel;
class IStageManagerUIView;

/// The base of the tutorials played on the saga map: the map's objects and the switches that narrow the
/// player's choices there (camera drag, stage taps, the screen UI, the restaurant buttons and the stage
/// popup's buttons). It changes nothing by itself; each tutorial switches back what it switched.
class BaseSagaMapTutorialSequence : public TutorialSequence {
protected:
    ISagaMapManager* SagaMapManager() const;
    IStageManagerModel* StageManager() const;
    ISagaMapUIController* SagaMapUIController() const;
    ISagaMapView* SagaMapView() const;
    ISagaMapUIView* SagaMapUIView() const;
    /// The stage popup, made on first use; null without the saga map's screens.
    IStageManagerUIView* StageManagerUIView() const;
    IRestaurantManagerUIController* RestaurantManagerUIController() const;
    IBottomBarUIView* BottomBar() const;

    /// The stage view at that index of the path, or null.
    ISagaStageView* GetStage(int index) const;
    /// The hand one unit above the stage and `horizontalOffset` beside it, its rotation unchanged.
    void PlaceTutorialHandOverStage(ISagaStageView& stage, float horizontalOffset);
    void PlaceTutorialHandOverPlayButton();
    /// The map's screen UI and every restaurant button accept taps, or refuse them.
    void EnableUIInteraction();
    void DisableUIInteraction();
    void EnableAllStages();
    void DisableAllStages();
    /// The stages from 0 to the step's stage, inclusive.
    void EnableFirstStages();
    void DisableFirstStages();
    void LockSagaMapCameraDrag();
    void UnlockSagaMapCameraDrag();
    /// The stage popup's close and upgrade buttons.
    void SetStageManagerUIButtonsInteraction(bool interactable);

private:
    void SetStagesEnabled(int last, bool enabled);
    void SetUIInteraction(bool interactable);
    void SetCameraDrag(bool enabled);
};
