/*
 * Ties one canvas to one camera at a time. SetCamera first undoes the previous binding through
 * Dispose, then hands over the engine camera and listens for near clip changes, which only move
 * the plane. The canvas must have been found by Awake before SetCamera runs, because the world
 * camera is set nowhere else.
 */
#include "ui/kit/session/CameraUI.h"
#include "engine/scene/GameObject.h"

CameraUI::~CameraUI() {
    Dispose();
}

void CameraUI::Awake() {
    canvas = GetComponent<Engine::Canvas>();
}

bool CameraUI::CameraAlive() const {
    // A camera that is not an engine object has no life to check and counts as alive, so it must
    // outlive this binding.
    return camera != nullptr && (!cameraLife || !cameraLife->destroyed);
}

ICamera* CameraUI::BoundCamera() const {
    return CameraAlive() ? camera : nullptr;
}

void CameraUI::SetCamera(ICamera* value) {
    Dispose();
    camera = value;
    if (camera == nullptr)
        return;
    auto* object = dynamic_cast<Engine::Object*>(camera);
    cameraLife = object ? object->Life() : nullptr;
    if (Engine::Canvas* c = canvas.Get()) {
        Engine::Camera* engineCamera = camera->Camera();
        c->SetWorldCamera(engineCamera);
        // The extra 1 keeps the canvas beyond the near plane: a near clip of 0.3 puts it at 1.3.
        if (engineCamera != nullptr)
            c->SetPlaneDistance(engineCamera->NearClipPlane() + 1);
    }
    nearClipListener =
        camera->OnNearClipChange().Add([this](float nearClip) { HandleNearClipChange(nearClip); });
}

void CameraUI::Dispose() {
    // A destroyed camera took its event with it, so only a live one is asked to remove the
    // listener. The resets below make a repeated call harmless, as when OnDestroy is followed by
    // the destructor.
    if (nearClipListener && CameraAlive())
        camera->OnNearClipChange().Remove(*nearClipListener);
    nearClipListener.reset();
    camera = nullptr;
    cameraLife.reset();
}

void CameraUI::HandleNearClipChange(float nearClip) {
    if (Engine::Canvas* c = canvas.Get())
        c->SetPlaneDistance(nearClip + 1);
}
