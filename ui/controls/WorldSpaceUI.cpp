/*
 * The canvas gets the active camera once, on waking, while the rotation is copied from that
 * moment's camera at each enable; a camera that turns later is not followed until the next enable.
 */
#include "ui/controls/WorldSpaceUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/session/ICamera.h"
#include "ui/kit/session/UISessionServices.h"

void WorldSpaceUI::Awake() {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->SetWorldCamera(UISessionServices::ActiveEngineCamera());
}

void WorldSpaceUI::OnEnable() {
    if (Engine::Camera* camera = UISessionServices::ActiveEngineCamera())
        GetTransform()->SetEulerAngles(camera->GetTransform()->EulerAngles());
}
