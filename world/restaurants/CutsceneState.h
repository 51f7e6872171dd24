/*
 * Ties a step's id and camera zoom to its three views, which it references weakly and does not
 * own. The view getters can therefore return null, and callers check before use.
 */
#pragma once

#include "engine/core/Object.h"
#include "world/restaurants/CutsceneView.h"

/// One evolution step of a building: the still look before it, the animated change and the still look
/// after it.
class CutsceneState {
public:
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    CutsceneView* InitialState() const { return initialState.Get(); }
    void SetInitialState(CutsceneView* value) { initialState = value; }
    CutsceneView* AnimationState() const { return animationState.Get(); }
    void SetAnimationState(CutsceneView* value) { animationState = value; }
    CutsceneView* FinalState() const { return finalState.Get(); }
    void SetFinalState(CutsceneView* value) { finalState = value; }
    float CameraZoom() const { return cameraZoom; }
    void SetCameraZoom(float value) { cameraZoom = value; }
    // The pivots are read from the views on each call, so they follow a view that is replaced
    // later.
    Engine::Transform* StartCameraPivot() const { return Pivot(initialState); }
    Engine::Transform* AnimationCameraPivot() const { return Pivot(animationState); }
    Engine::Transform* FinalCameraPivot() const { return Pivot(finalState); }

private:
    // Null means either that the view is absent or that it has no pivot of its own.
    static Engine::Transform* Pivot(const Engine::Weak<CutsceneView>& view) {
        return view.Get() != nullptr ? view.Get()->CameraPivot() : nullptr;
    }

    // Steps whose id is never set all share 0, and a lookup by id then finds just the first of
    // them.
    int id = 0;
    Engine::Weak<CutsceneView> initialState;
    Engine::Weak<CutsceneView> animationState;
    Engine::Weak<CutsceneView> finalState;
    float cameraZoom = 0;
};
