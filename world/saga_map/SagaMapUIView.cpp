/*
 * Controls the screen's canvas, which Awake looks up and keeps as a weak reference; before Awake,
 * or without a canvas, the canvas calls do nothing.
 */
#include "world/saga_map/SagaMapUIView.h"

#include "world/restaurants/RestaurantManagerUIView.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/bottom_bar/BottomBarUIView.h"

void SagaMapUIView::Awake() {
    canvas = GetGameObject()->GetComponent<Engine::Canvas>();
}

IBottomBarUIView& SagaMapUIView::BottomBar() const {
    // The bottom bar must be wired, as there is no null check.
    return *refs.bottomBar;
}

void SagaMapUIView::DisableCanvas() {
    if (Engine::Canvas* c = canvas.Get())
        c->SetEnabled(false);
}

void SagaMapUIView::EnableCanvas() {
    if (Engine::Canvas* c = canvas.Get())
        c->SetEnabled(true);
}

void SagaMapUIView::SetCamera(Engine::Camera* camera) {
    Engine::Canvas* c = canvas.Get();
    if (c == nullptr || camera == nullptr)
        return;
    c->SetWorldCamera(camera);
    // Keeps the canvas one unit beyond the near plane, so it isn't clipped: a near plane of 0.3
    // gives a distance of 1.3.
    c->SetPlaneDistance(camera->NearClipPlane() + 1);
}

void SagaMapUIView::SetInteraction(bool interactable) {
    if (refs.canvasGroup != nullptr)
        refs.canvasGroup->SetInteractable(interactable);
}

IRestaurantManagerUIView* SagaMapUIView::ProgressWidget() const {
    return refs.restaurantManager;
}
