/*
 * Places root screen canvases over the screen or in front of a camera, and answers which canvas,
 * sorting order and camera apply to a nested one. UpdateRootTransform runs on enabling, in the
 * late update and before Size is read. It compares the current inputs with those of the last
 * placement and calls Place only when they differ. Parent lookups are kept until the hierarchy or
 * the set of canvases changes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/CachedCast.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Canvas::Canvas() {
    ++canvasesVersion;
}

Canvas::~Canvas() {
    ++canvasesVersion;
}

void Canvas::SetRenderMode(RenderMode value) {
    renderMode = value;
    // Only a screen canvas is placed after the updates; a world canvas stays where its transform puts
    // it, so it has nothing to do in the late pass (most of a map's canvases are such labels).
    WantLateUpdates(value != RenderMode::WorldSpace);
}

Canvas* Canvas::ParentCanvas() const {
    // The kept parent, null included, holds only while both versions match. The version fields
    // start at all ones, so the first call does the walk.
    if (parentHierarchyVersion == Transform::HierarchyVersion() && parentCanvasesVersion == canvasesVersion)
        return parentCanvas;
    parentCanvas = nullptr;
    for (const Transform* t = GetTransform()->Parent(); t != nullptr && parentCanvas == nullptr;
         t = t->Parent())
        parentCanvas = t->GetGameObject()->GetComponent<Canvas>();
    parentHierarchyVersion = Transform::HierarchyVersion();
    parentCanvasesVersion = canvasesVersion;
    return parentCanvas;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = c->ParentCanvas())
        c = up;
    return const_cast<Canvas*>(c);
}

int Canvas::SortingOrder() const {
    if (overrideSorting)
        return sortingOrder;
    // Each canvas without an override asks the one above: with a root at 5 and a nested canvas set
    // to 9 but not overriding, the answer is 5.
    Canvas* parent = ParentCanvas();
    return parent ? parent->SortingOrder() : sortingOrder;
}

RectTransform* Canvas::GetRectTransform() const {
    // An object's kind of transform is fixed before any component is added to it.
    if (!rectTransformKnown) {
        rectTransform = CachedCast<RectTransform>(GetTransform());
        rectTransformKnown = true;
    }
    return rectTransform;
}

Vector2 Canvas::Size() const {
    // Places the canvas first, so a size read straight after a screen change is not the old one.
    const_cast<Canvas*>(this)->UpdateRootTransform();
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->Rect().Size() : Vector2::Zero();
}

bool Canvas::IsOverlay() const {
    const Canvas* root = RootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.Get() == nullptr);
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (IsOverlay())
        return nullptr;
    // A world canvas without a camera of its own is seen through the camera that draws its object.
    if (root->renderMode == RenderMode::WorldSpace && root->worldCamera.Get() == nullptr)
        return Camera::Drawing(*root->GetGameObject());
    return root->worldCamera.Get();
}

Canvas::PlacementInputs Canvas::CurrentInputs(const RectTransform& rect) const {
    PlacementInputs in;
    in.screenWidth = Screen::width();
    in.screenHeight = Screen::height();
    in.scaleFactor = scaleFactor;
    in.planeDistance = planeDistance;
    in.renderMode = renderMode;
    // Outside camera mode the camera stays null here, so moving it does not cause a new placement.
    in.camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (in.camera != nullptr) {
        in.cameraVersion = in.camera->GetTransform()->WorldVersion();
        in.orthographic = in.camera->Orthographic();
        in.orthographicSize = in.camera->OrthographicSize();
        in.fieldOfView = in.camera->FieldOfView();
    }
    in.rectVersion = rect.WorldVersion();
    in.sizeDelta = rect.SizeDelta();
    in.pivot = rect.Pivot();
    return in;
}

void Canvas::UpdateRootTransform() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace)
        return;
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
        return;
    if (placed && CurrentInputs(*rect) == placedFrom)
        return;
    Place(*rect);
    // Read back, so any later change to either placement moves its version on.
    rect->LocalToWorldMatrix();
    if (const Camera* camera = worldCamera.Get())
        camera->GetTransform()->LocalToWorldMatrix();
    // Taken after placing, since Place itself alters the size, pivot and world version. Inputs
    // taken before it would not match on the next check, and the canvas would be placed again.
    placedFrom = CurrentInputs(*rect);
    placed = true;
}

void Canvas::Place(RectTransform& rect) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rect.SetPivot({0.5f, 0.5f});
    // On a 540×960 screen with scale factor 2 the rectangle is 270×480 units, and the scale set
    // below brings it back to full size.
    rect.SetSizeDelta({w / scaleFactor, h / scaleFactor});
    float worldScale = scaleFactor;
    const Camera* camera = worldCamera.Get();
    if (renderMode == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        const Transform* ct = camera->GetTransform();
        rect.SetPosition(ct->Position() + ct->Forward() * planeDistance);
        rect.SetRotation(ct->Rotation());
        // The height the camera sees at the plane distance, in world units. An orthographic size
        // of 5 gives 10, so at 960 pixels and scale factor 1 a canvas unit is 10 / 960 of a world
        // unit and the rectangle fills the view exactly.
        const float viewHeight =
            camera->Orthographic() ? 2 * camera->OrthographicSize()
                                   : 2 * planeDistance * std::tan(camera->FieldOfView() * Mathf::Deg2Rad / 2);
        worldScale = h > 0 ? viewHeight / h * scaleFactor : 1.0f;
    } else {
        rect.SetPosition({w / 2, h / 2, 0});
        rect.SetRotation(Quaternion::Identity());
    }
    const Transform* parent = rect.Parent();
    // A root canvas may still sit under plain transforms. Dividing by their scale cancels it: a
    // wanted world scale of 1 under a parent scaled by 2 needs a local scale of 0.5. A zero
    // component is not divided by.
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    auto safeDivide = [](float a, float b) { return b != 0 ? a / b : a; };
    rect.SetLocalScale({safeDivide(worldScale, parentScale.x), safeDivide(worldScale, parentScale.y),
                        safeDivide(worldScale, parentScale.z)});
}

void Canvas::OnEnable() {
    UpdateRootTransform();
}
void Canvas::LateUpdate() {
    UpdateRootTransform();
}

}  // namespace Engine
