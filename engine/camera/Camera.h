#pragma once

#include <vector>

#include "engine/camera/Ray.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class GameObject;

/// A camera looking along its object's forward axis, drawing onto the whole screen.
///
/// Screen points are pixels with the origin at the bottom left; their z is the distance in front of
/// the camera along its forward axis. Viewport points are the same as fractions of the screen.
class Camera : public Behaviour {
public:
    ~Camera() override;

    /// The first enabled camera marked as the main camera, or null.
    static Camera* main();
    /// The camera that draws the scene object: among the enabled cameras of the object's own scene, the
    /// deepest whose culling mask takes the object's layer; the main camera for a scene without a camera
    /// of its own; null when none draws it.
    static Camera* Drawing(const GameObject& object);
    /// Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras() { return enabledCameras; }

    /// Stands for the object's "MainCamera" tag, which makes it a candidate for `main`.
    bool IsMainCamera() const { return mainCamera; }
    void SetIsMainCamera(bool value) { mainCamera = value; }

    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the height of the view in world units, for an orthographic camera.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    /// The vertical field of view in degrees, for a perspective camera.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    /// The layers the camera draws (and its physics raycaster hits); all by default.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int value) { cullingMask = value; }
    /// Draw order among cameras; higher draws later.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    /// The size of the view in pixels: the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    Engine::Rect PixelRect() const;
    float Aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    /// The ray from the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    /// Forgets every registered camera (engine resets).
    static void ResetAll() { enabledCameras.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point in the camera's own frame (x right, y up, z forward) behind the screen point.
    Vector3 ScreenToView(const Vector3& screen) const;

    static inline std::vector<Camera*> enabledCameras;
    bool mainCamera = false;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int cullingMask = -1;
    float depth = 0;
};

}  // namespace Engine
