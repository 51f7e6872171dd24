#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// How a canvas is placed.
enum class RenderMode {
    /// Over the whole screen, one canvas unit per pixel at scale factor 1; no camera.
    ScreenSpaceOverlay,
    /// Over the whole screen, at the plane distance in front of the world camera.
    ScreenSpaceCamera,
    /// Where its transform puts it in the world.
    WorldSpace,
};

/// The root of a tree of UI elements. A root canvas in a screen mode covers the screen: its rectangle
/// is the screen size divided by the scale factor, and it is placed over the screen (overlay) or at
/// the plane distance in front of its camera, facing it. A screen-camera canvas without a camera
/// behaves as an overlay.
class Canvas : public Behaviour {
public:
    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value) { renderMode = value; }
    /// The camera of a screen-camera canvas (and the event camera of a world canvas), or null.
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* value) { worldCamera = value; }
    /// Distance in front of the camera of a screen-camera canvas.
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    /// The draw order: a root's own, a nested canvas's own when it overrides sorting, else its
    /// parent canvas's.
    int SortingOrder() const;
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    /// Pixels per canvas unit of a screen canvas.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value > 0 ? value : 1.0f; }

    /// The nearest canvas above this one, or null for a root.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas() const;
    /// The canvas's own rectangle transform, or null when its object has a plain transform.
    RectTransform* GetRectTransform() const;
    /// The canvas's size in canvas units (its rectangle's size).
    Vector2 Size() const;
    /// The camera events on this canvas are seen through: null for overlays and camera-less screen
    /// canvases, the world camera otherwise.
    Camera* EventCamera() const;
    /// Whether it draws as an overlay (its own mode, or a screen-camera mode without a camera).
    bool IsOverlay() const;

    /// Places a root screen canvas over the screen now (done every frame after the updates too).
    void UpdateRootTransform();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
};

}  // namespace Engine
