#include "common/camera/ContentFitterCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ContentFitterCamera::Awake() {
    camera = GetComponentInChildren<Engine::Camera>(true);
}

void ContentFitterCamera::SetViewContent(CameraViewContent& content) {
    Engine::Camera* engineCamera = camera.Get();
    if (engineCamera == nullptr)
        throw Engine::InvalidOperationException("The camera rig " + Name() + " has no camera.");
    const Engine::Bounds bounds = content.Bounds();
    if (engineCamera->Orthographic())
        FitOrthographic(*engineCamera, bounds);
    else
        FitPerspective(*engineCamera, bounds);
    nearClipChange.Invoke(engineCamera->NearClipPlane());
}

void ContentFitterCamera::FitOrthographic(Engine::Camera& engineCamera, const Engine::Bounds& bounds) {
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float screenWidth = static_cast<float>(Engine::Screen::width());
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    const Engine::Vector3 size = bounds.Size();
    Engine::Vector3 target = bounds.Center();

    const float pitch = engineCamera.GetTransform()->EulerAngles().x * (Engine::Mathf::PI / 180.0f);
    const float a = std::sin(pitch);
    // The content's depth as the tilted camera sees it.
    const float depth = a * size.z;
    // World units per screen pixel: the larger of what the width and the depth need to fit the safe area.
    const float unitsPerPixel = std::max(size.x / safe.width, depth / safe.height);
    const float orthographicSize = unitsPerPixel * screenHeight * 0.5f;
    engineCamera.SetOrthographicSize(orthographicSize);

    // Put the near edge on the safe bottom: the camera's centre lies this far above the content's
    // centre in the view plane, which is that distance divided by the tilt along the ground.
    const float viewOffset = orthographicSize - depth * 0.5f - safe.y * unitsPerPixel;
    target.z += viewOffset / a;
    target.x += (screenWidth * 0.5f - safe.Center().x) * unitsPerPixel;

    Engine::Transform* rig = GetTransform();
    rig->SetPosition(target);
    Engine::Transform* cameraTransform = engineCamera.GetTransform();
    const Engine::Vector3 back = rig->Forward() * -depth;
    const Engine::Transform* parent = cameraTransform->Parent();
    cameraTransform->SetLocalPosition(parent != nullptr ? parent->Rotation().Inverse() * back : back);
}

void ContentFitterCamera::FitPerspective(Engine::Camera& engineCamera, const Engine::Bounds& bounds) {
    Engine::Vector3 extents = bounds.Size() * 0.5f;
    extents.z *= 0.70710677f;
    const float radius = extents.Magnitude();
    const float distance =
        radius / std::sin(engineCamera.FieldOfView() * (Engine::Mathf::PI / 180.0f) * 0.5f);
    engineCamera.GetTransform()->SetLocalPosition({0, 0, -distance});
    engineCamera.SetNearClipPlane(distance - radius);
    engineCamera.SetFarClipPlane(2 * radius + distance);
}

void ContentFitterCamera::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (Engine::GameObject* object = GetGameObject(); object != nullptr && !object->IsDestroyed())
        Engine::GameObject::Destroy(object);
}
