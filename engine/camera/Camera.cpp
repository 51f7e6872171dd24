/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport. The
 * order of the list decides main() and breaks ties in Drawing. Conversions pass through the
 * camera's own frame: WorldToScreenPoint projects from it, ScreenToView undoes that, and the
 * viewport variants rescale by the screen size and reuse the screen ones.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// The list holds raw pointers, so a camera must leave it before its memory goes.
Camera::~Camera() {
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this),
                         enabledCameras.end());
}

Camera* Camera::main() {
    for (Camera* c : enabledCameras) {
        if (c->mainCamera && c->IsActiveAndEnabled())
            return c;
    }
    return nullptr;
}

Camera* Camera::Drawing(const GameObject& object) {
    Camera* main = Camera::main();
    Camera* found = nullptr;
    bool sceneHasCamera = false;
    for (Camera* c : enabledCameras) {
        if (c == main || !c->IsActiveAndEnabled() || c->GetGameObject()->GetScene() != object.GetScene())
            continue;
        sceneHasCamera = true;
        // Layer 3 tests the mask bit with value 8. The strict comparison keeps the earlier enabled
        // camera when depths are equal.
        if ((c->CullingMask() & (1 << object.Layer())) != 0 &&
            (found == nullptr || c->Depth() > found->Depth()))
            found = c;
    }
    // Once a camera other than main was found in the scene, a layer that none of them takes gives
    // null, not the main camera.
    return sceneHasCamera ? found : main;
}

void Camera::OnEnable() {
    if (std::find(enabledCameras.begin(), enabledCameras.end(), this) == enabledCameras.end())
        enabledCameras.push_back(this);
}

// A camera enabled again goes to the back of the list, which can change the one main() picks.
void Camera::OnDisable() {
    enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this),
                         enabledCameras.end());
}

int Camera::PixelWidth() const {
    return Screen::width();
}
int Camera::PixelHeight() const {
    return Screen::height();
}
Engine::Rect Camera::PixelRect() const {
    return {0, 0, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
}
float Camera::Aspect() const {
    return PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform* t = GetTransform();
    const Vector3 view = t->Rotation().Inverse() * (world - t->Position());
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    float nx = 0, ny = 0;
    if (orthographic) {
        nx = view.x / (orthographicSize * Aspect());
        ny = view.y / orthographicSize;
    } else {
        const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad / 2);
        // Keeps the division finite for points in the camera's plane. Points behind the camera
        // keep their negative z, which mirrors x and y, so callers need the returned z to tell
        // them apart.
        const float z = std::fabs(view.z) < 1e-6f ? 1e-6f : view.z;
        nx = view.x / (z * tanHalf * Aspect());
        ny = view.y / (z * tanHalf);
    }
    // Maps -1..1 to pixels: with orthographic size 5 and a screen height of 600, a point 2.5 above
    // the axis has ny 0.5 and lands at y 450.
    return {(nx + 1) * 0.5f * w, (ny + 1) * 0.5f * h, view.z};
}

Vector3 Camera::ScreenToView(const Vector3& screen) const {
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    const float nx = w > 0 ? 2 * screen.x / w - 1 : 0;
    const float ny = h > 0 ? 2 * screen.y / h - 1 : 0;
    if (orthographic)
        return {nx * orthographicSize * Aspect(), ny * orthographicSize, screen.z};
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad / 2);
    // The view widens with depth, so screen.z scales x and y; at z 0 the result collapses onto the
    // camera's position.
    return {nx * tanHalf * Aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform* t = GetTransform();
    return t->Position() + t->Rotation() * ScreenToView(screen);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Transform* t = GetTransform();
    const Quaternion r = t->Rotation();
    if (orthographic) {
        // Orthographic rays are parallel, so the screen point only moves the origin.
        const Vector3 nearPoint = ScreenToView({screen.x, screen.y, nearClipPlane});
        return Ray(t->Position() + r * nearPoint, r * Vector3::Forward());
    }
    const Vector3 throughNear = ScreenToView({screen.x, screen.y, nearClipPlane});
    // The camera sits at the origin of its own frame, so the near-plane point doubles as the
    // direction, which Ray normalises. A near distance of 0 would leave no direction.
    return Ray(t->Position() + r * throughNear, r * throughNear);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

}  // namespace Engine
