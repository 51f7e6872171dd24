#pragma once

#include <cstdint>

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
    void SetRenderMode(RenderMode value);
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

    /// Places a root screen canvas over the screen now (checked every frame after the updates too, and
    /// done again only when the screen, the camera or the canvas's own rectangle changed).
    void UpdateRootTransform();

    Canvas();
    ~Canvas() override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // What a root placement depends on; equal values need no new placement. The rectangle's and the
    // camera's world versions stand for their placements (and their parents').
    struct PlacementInputs {
        int screenWidth = 0, screenHeight = 0;
        float scaleFactor = 0, planeDistance = 0;
        RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
        const Camera* camera = nullptr;
        std::uint64_t cameraVersion = 0;
        bool orthographic = false;
        float orthographicSize = 0, fieldOfView = 0;
        std::uint64_t rectVersion = 0;
        Vector2 sizeDelta, pivot;
        bool operator==(const PlacementInputs&) const = default;
    };
    PlacementInputs CurrentInputs(const RectTransform& rect) const;
    void Place(RectTransform& rect);

    // Bumped whenever a canvas is made or destroyed: which canvas is above another may have changed.
    static inline std::uint64_t canvasesVersion = 0;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    mutable Canvas* parentCanvas = nullptr;
    mutable std::uint64_t parentHierarchyVersion = ~std::uint64_t{0};
    mutable std::uint64_t parentCanvasesVersion = ~std::uint64_t{0};
    mutable RectTransform* rectTransform = nullptr;
    mutable bool rectTransformKnown = false;
    PlacementInputs placedFrom;
    bool placed = false;
};

}  // namespace Engine
