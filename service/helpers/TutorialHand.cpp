/*
 * Builds and drives a pointing hand on its own world-space canvas. Build assembles the object
 * switched off and SetUp stores its components; showing it later enables it, which binds the
 * active camera. The facing is the sum of two stored Euler rotations, that of the last camera and
 * an extra one, and UpdateRotation is the one place that applies it.
 */
#include "service/helpers/TutorialHand.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/session/UISessionServices.h"

TutorialHand* TutorialHand::Build(Engine::Transform* parent, CanvasId layer) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("TutorialHand", parent);
    // Switched off before its canvas exists: a canvas that wakes before it is world-space spreads its
    // rectangle over the whole screen, and a hand built outside a scene's build wakes at once.
    go->SetActive(false);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetSizeDelta({1, 1});
    go->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    ViewBuilder::SortOnLayer(go, layer);
    ViewBuilder::MakeImage("Hand", rect, ViewBuilder::Stretch, "MapTutorialHand");
    auto* hand = go->AddComponent<TutorialHand>();
    // Comes after the canvas and its layer sorting are set, because SetUp stores what it finds on
    // the object at that moment.
    hand->SetUp();
    return hand;
}

void TutorialHand::SetUp() {
    canvas = GetComponent<Engine::Canvas>();
    rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    sortingOrder = GetComponent<CanvasSortingOrder>();
}

void TutorialHand::Show() {
    GetGameObject()->SetActive(true);
}

void TutorialHand::Hide() {
    GetGameObject()->SetActive(false);
}

Engine::Transform* TutorialHand::Target() const {
    // Without a stored rectangle, as before SetUp, the object's own transform is used, so placing
    // and turning still work.
    if (Engine::RectTransform* rect = rectTransform.Get())
        return rect;
    return GetTransform();
}

void TutorialHand::PlacePointer(Engine::Vector3 position) {
    Target()->SetPosition(position);
}

void TutorialHand::PlacePointer(Engine::Vector3 position, Engine::Vector3 offset) {
    PlacePointer(position + offset);
}

void TutorialHand::PlacePointer(Engine::Vector3 position, Engine::Vector3 offset, CanvasId canvasId) {
    // A hand without a sorting order keeps its layer but is still moved.
    if (CanvasSortingOrder* order = sortingOrder.Get())
        order->SetCanvasId(canvasId);
    PlacePointer(position, offset);
}

void TutorialHand::RotateToRight() {
    // Only stored: the hand turns at the next UpdateRotation. With the camera at (30, 0, 0) it
    // then gets (30, 0, -90).
    additionalRotation = {0, 0, -90};
}

void TutorialHand::RotateToLeft() {
    // With the same camera at (30, 0, 0) the sum is (210, 0, 90).
    additionalRotation = {180, 0, 90};
}

void TutorialHand::ResetAdditionalRotation() {
    additionalRotation = {};
    UpdateRotation();
}

void TutorialHand::UpdateCamera() {
    UpdateCamera(UISessionServices::ActiveEngineCamera());
}

void TutorialHand::UpdateCamera(Engine::Camera* camera) {
    if (camera == nullptr)
        return;  // no session camera yet: the hand keeps its last facing
    if (Engine::Canvas* target = canvas.Get())
        target->SetWorldCamera(camera);
    // A copy, so the extra rotation can be changed and applied without a camera at hand. A camera
    // that turns later is not followed until the next UpdateCamera.
    lastCameraRotation = camera->GetTransform()->EulerAngles();
    UpdateRotation();
}

void TutorialHand::UpdateRotation() {
    Target()->SetEulerAngles(lastCameraRotation + additionalRotation);
}
