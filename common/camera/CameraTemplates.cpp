#include "common/camera/CameraTemplates.h"

#include "common/camera/CameraManager.h"
#include "common/camera/ContentFitterCamera.h"
#include "common/camera/ShakeIn2D.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace {

// How steeply the restaurant camera looks down at the floor, in degrees.
constexpr float kPitch = 50;

}  // namespace

void CameraTemplates::Register() {
    Engine::Resources::RegisterPrefab(CameraManager::MAIN_CAMERA, [](Engine::Transform* parent) {
        Engine::GameObject* rig = Engine::GameObject::Create("MainCamera", parent);
        rig->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(kPitch, 0, 0));
        Engine::GameObject* shakeObject = Engine::GameObject::Create("Shake", rig->GetTransform());
        auto* shake = shakeObject->AddComponent<ShakeIn2D>();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera", shakeObject->GetTransform());
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetIsMainCamera(true);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetNearClipPlane(0.3f);
        camera->SetFarClipPlane(1000);
        // Taps on the floor's objects reach their colliders through the restaurant camera.
        cameraObject->AddComponent<Engine::PhysicsRaycaster>();
        // Added last: it finds the camera among its children when it is created.
        auto* fitter = rig->AddComponent<ContentFitterCamera>();
        fitter->SetShake(shake);
        return rig;
    });
}
