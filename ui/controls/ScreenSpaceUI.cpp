/*
 * On Awake, points the canvas at the active camera; without a canvas nothing happens.
 */
#include "ui/controls/ScreenSpaceUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/session/ICamera.h"
#include "ui/kit/session/UISessionServices.h"

void ScreenSpaceUI::Awake() {
    auto* canvas = GetComponent<Engine::Canvas>();
    Engine::Camera* camera = UISessionServices::ActiveEngineCamera();
    if (canvas == nullptr)
        return;
    canvas->SetWorldCamera(camera);
    // A near plane at 0.3 gives distance 1.3.
    if (camera != nullptr)
        canvas->SetPlaneDistance(camera->NearClipPlane() + 1);
}
