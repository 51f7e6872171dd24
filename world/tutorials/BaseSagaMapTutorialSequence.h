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

/// The base of the tutorials played on the saga map: it reaches the map's stage nodes, screen, camera
/// drag, restaurant buttons and stage popup and narrows what the player can tap. It changes nothing by
/// itself; each tutorial switches what it needs and switches it back when it exits.
class BaseSagaMapTutorialSequence : public TutorialSequence {
protected:
    ISagaMapManager* SagaMapManager() const;
    IStageManagerModel* StageManager() const;
    ISagaMapUIController* SagaMapUIController() const;
    ISagaMapView* SagaMapView() const;
    ISagaMapUIView* SagaMapUIView() const;
    /// The stage popup, made on first use; null before the map's scene has loaded.
    IStageManagerUIView* StageManagerUIView() const;
    IRestaurantManagerUIController* RestaurantManagerUIController() const;
    IBottomBarUIView* BottomBar() const;

    /// The node of the stage at that index of the path, or null.
    ISagaStageView* GetStage(int index) const;
    /// The hand above the node, `horizontalOffset` to its right, shown; its rotation is kept.
    void PlaceTutorialHandOverStage(const ISagaStageView& stage, float horizontalOffset);
    /// The hand over the stage popup's play button.
    void PlaceTutorialHandOverPlayButton();
    /// The map's screen and every restaurant upgrade button take taps, or ignore them.
    void EnableUIInteraction();
    void DisableUIInteraction();
    /// Every stage node takes taps, or ignores them.
    void EnableAllStages();
    void DisableAllStages();
    /// The nodes from the first to the configured step's stage take taps, or ignore them.
    void EnableFirstStages();
    void DisableFirstStages();
    void LockSagaMapCameraDrag();
    void UnlockSagaMapCameraDrag();
    /// The stage popup's close and upgrade buttons take taps or not.
    void SetStageManagerUIButtonsInteraction(bool interactable);

private:
    void FaceSagaMapCamera();
    void SetUIInteraction(bool interactable);
    void SetStagesEnabled(int last, bool enabled);
    void SetSagaMapCameraDrag(bool enabled);
};
