/*
 * Stores the screen view's template references and controls its canvas. SetCamera, DisableCanvas
 * and EnableCanvas reach the canvas through Canvas() and do nothing when there is none.
 */
#include "app/map/MapUIView.h"

#include "engine/scene/GameObject.h"

void MapUIView::Awake() {
    canvas = GetComponent<Engine::Canvas>();
}

Engine::Canvas* MapUIView::Canvas() const {
    // The lookup is repeated while the cached reference is empty, so callers need not wait for
    // Awake.
    if (canvas.Get() == nullptr)
        canvas = GetComponent<Engine::Canvas>();
    return canvas.Get();
}

// Replaces all the references at once: a field left null in the argument clears the one held
// before.
void MapUIView::SetReferences(const References& references) {
    questsTopBar = references.questsTopBar;
    worldContentContainer = references.worldContentContainer;
    screenContentContainer = references.screenContentContainer;
    fullscreenContentContainer = references.fullscreenContentContainer;
    customerCentral = references.customerCentral;
    customerManager = references.customerManager;
    orderManager = references.orderManager;
    stageProgress = references.stageProgress;
    stageObjective = references.stageObjective;
    stageResultPopup = references.stageResultPopup;
    stageTimesUpPopup = references.stageTimesUpPopup;
    comboScreen = references.comboScreen;
    comboScore = references.comboScore;
}

void MapUIView::SetCamera(Engine::Camera* camera) {
    Engine::Canvas* own = Canvas();
    if (own == nullptr || camera == nullptr)
        return;
    own->SetWorldCamera(camera);
    // Computed once per call: a near clip of 0.3 gives a distance of 1.3, which stays until the
    // next call.
    own->SetPlaneDistance(camera->NearClipPlane() + 1);
}

void MapUIView::DisableCanvas() {
    if (auto* own = Canvas())
        own->SetEnabled(false);
}

void MapUIView::EnableCanvas() {
    if (auto* own = Canvas())
        own->SetEnabled(true);
}
