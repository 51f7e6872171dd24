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
    /// The hand over a button standing on the map (a restaurant's), `topOffset` above it, at the map's
    /// own scale.
    void PlaceTutorialHandOverMapButton(Engine::Transform& button, float topOffset);
    /// The hand over an element of the map's screens or popups, `topOffset` above it, sized to them.
    void PlaceTutorialHandOverScreenElement(Engine::Transform& element, float topOffset);
    /// The same, the offset counted in units of about a stage node's size on screen.
    void PlaceTutorialHandOverScreenElement(Engine::Transform& element, Engine::Vector3 offset);
    /// The world length of one such unit at the element.
    static float ScreenUnitAt(const Engine::Transform& element);
    /// The map's screen and every restaurant upgrade button take taps, or ignore them.
    void EnableUIInteraction();
    void DisableUIInteraction();
    /// Every stage node takes taps, or ignores them.
    void EnableAllStages();
    void DisableAllStages();
    /// The nodes from the first to the configured step's stage take taps, or ignore them.
    void EnableFirstStages();
    void DisableFirstStages();
    /// Glides the map's camera to the world depth `z` in `duration` seconds; the drag stays as it is.
    void GlideSagaMapCameraTo(float z, float duration);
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
