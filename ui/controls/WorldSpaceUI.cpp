#include "ui/controls/WorldSpaceUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/ICamera.h"
#include "ui/kit/UISessionServices.h"

namespace {
Engine::Camera* SessionCamera() {
    IUISessionServices* services = UISessionServices::Current();
    ICamera* active = services ? services->ActiveCamera() : nullptr;
    return active ? active->Camera() : nullptr;
}
}  // namespace

void WorldSpaceUI::Awake() {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->SetWorldCamera(SessionCamera());
}

void WorldSpaceUI::OnEnable() {
    if (Engine::Camera* camera = SessionCamera())
        GetTransform()->SetEulerAngles(camera->GetTransform()->EulerAngles());
}
