/*
 * Converts a world point to an anchored position on the parent canvas. Setup measures the
 * conversion and runs on Awake, on every enable and on SetPivot; enabling also subscribes
 * FollowPivot to the manager's late update until the anchor is disabled or destroyed. FollowPivot
 * picks the live or the stored point, returns early if nothing that affects the placement has
 * changed, and otherwise lets Place move the element.
 */
#include "ui/controls/WorldSpaceAnchor.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "ui/kit/session/ICamera.h"
#include "ui/kit/session/UISessionServices.h"

void WorldSpaceAnchor::Setup() {
    rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    Engine::Transform* parent = GetTransform()->Parent();
    Engine::Canvas* canvas =
        parent ? parent->GetGameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
    // A custom camera has to survive the repeated Setup calls, so the session's camera is taken
    // only while none was set.
    if (!customSetCamera)
        camera = UISessionServices::ActiveEngineCamera();
    Engine::Camera* c = camera.Get();
    const Engine::RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
    // Without a camera or canvas the previous ratios stay in force. The ratios turn camera pixels
    // into canvas units: a canvas 1000 wide on a camera 2000 pixels wide gives 0.5.
    if (c != nullptr && canvasRect != nullptr) {
        widthRatio = canvasRect->Rect().width / static_cast<float>(c->PixelWidth());
        heightRatio = canvasRect->Rect().height / static_cast<float>(c->PixelHeight());
        sizeFactor = canvasRect->SizeDelta() * 0.5f;
    }
    // This also runs on every enable, so a static anchor that is switched off and on again takes
    // the pivot's present position.
    if (Engine::Transform* p = pivot.Get())
        staticPivotPosition = p->Position() + Offset;
}

void WorldSpaceAnchor::OnEnable() {
    Setup();
    WorldSpaceAnchorManager* m = WorldSpaceAnchorManager::Instance();
    manager = m;
    m->OnLateUpdate().Add(this, &WorldSpaceAnchor::FollowPivot);
}

void WorldSpaceAnchor::Unsubscribe() {
    if (WorldSpaceAnchorManager* m = manager.Get())
        m->OnLateUpdate().Remove(this, &WorldSpaceAnchor::FollowPivot);
    // Disabling and destroying both end up here; the reset makes the second call do nothing.
    manager.Reset();
}

void WorldSpaceAnchor::SetPivot(Engine::Transform* value) {
    Setup();
    if (value == nullptr) {
        Engine::Debug::LogWarning(GetGameObject()->Name() + " has no pivot, destroying ", this);
        Engine::GameObject::Destroy(GetGameObject());
        return;
    }
    // Setup above stored the position of the previous pivot, so the new one's is stored again
    // below.
    pivot = value;
    staticPivotPosition = value->Position() + Offset;
}

void WorldSpaceAnchor::RemovePivot() {
    pivot.Reset();
    Engine::GameObject::Destroy(GetGameObject());
}

void WorldSpaceAnchor::SetCustomCamera(Engine::Camera* value) {
    camera = value;
    customSetCamera = true;
}

void WorldSpaceAnchor::SetIsDynamicPivot(bool value) {
    // Runs even when the flag keeps its value: passing false to an already static anchor moves its
    // stored point to where the pivot is now.
    if (pivot)
        staticPivotPosition = DynamicPivotPosition();
    isDynamicPivot = value;
}

Engine::Vector3 WorldSpaceAnchor::DynamicPivotPosition() const {
    const Engine::Transform* p = pivot.Get();
    return (p ? p->Position() : Engine::Vector3::Zero()) + Offset;
}

void WorldSpaceAnchor::SetCulling(bool vertical, bool horizontal) {
    verticalCull = vertical;
    horizontalCull = horizontal;
}

void WorldSpaceAnchor::FollowPivot() {
    // A static anchor stops here too, although it would only need the stored point.
    if (!pivot) {
        Engine::Debug::LogError(GetGameObject()->Name() + " has no pivot!", GetGameObject());
        return;
    }
    Engine::Camera* c = camera.Get();
    Engine::RectTransform* own = rect.Get();
    if (c == nullptr || own == nullptr)
        return;
    const Engine::Vector3 world = isDynamicPivot ? DynamicPivotPosition() : staticPivotPosition;
    // Most elements follow a point that stood still under a camera that did too.
    if (placed && CurrentInputs(*c, *own, world) == placedFrom)
        return;
    const std::optional<bool> crossed = Place(*c, *own, world);
    // Read back, so any later change to either placement moves its version on.
    own->LocalToWorldMatrix();
    c->GetTransform()->LocalToWorldMatrix();
    // Taken after Place so that it holds the element's version with the new position; a snapshot
    // from before the move would not match on the next frame.
    placedFrom = CurrentInputs(*c, *own, world);
    placed = true;
    // Reported last: a listener may destroy the element.
    if (crossed)
        outOfScreenBounds.Invoke(*crossed);
}

// Must cover everything Place reads. A value missing here could change without the element being
// placed again.
WorldSpaceAnchor::FollowInputs WorldSpaceAnchor::CurrentInputs(const Engine::Camera& c,
                                                               const Engine::RectTransform& own,
                                                               const Engine::Vector3& world) const {
    FollowInputs in;
    in.world = world;
    in.camera = &c;
    in.cameraVersion = c.GetTransform()->WorldVersion();
    in.orthographic = c.Orthographic();
    in.orthographicSize = c.OrthographicSize();
    in.fieldOfView = c.FieldOfView();
    in.screenWidth = Engine::Screen::width();
    in.screenHeight = Engine::Screen::height();
    in.ownVersion = own.WorldVersion();
    in.ownRect = own.Rect();
    in.parentRect = own.ParentRect();
    in.pivot = own.Pivot();
    in.anchorMin = own.AnchorMin();
    in.anchorMax = own.AnchorMax();
    in.verticalCull = verticalCull;
    in.horizontalCull = horizontalCull;
    in.outOfBounds = outOfBounds;
    in.widthRatio = widthRatio;
    in.heightRatio = heightRatio;
    in.sizeFactor = sizeFactor;
    return in;
}

std::optional<bool> WorldSpaceAnchor::Place(const Engine::Camera& camera, Engine::RectTransform& own,
                                            const Engine::Vector3& world) {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    bool out = false;
    // The element is out only once its whole height has passed an edge. On a screen 1000 high, y
    // 1100 with a bottom extent of 50 gives 1050 and is out; y -30 with a top extent of 50 gives
    // 20 and stays. With both culls off nothing is ever parked.
    if (verticalCull) {
        out = out || screen.y - RectTransformExtensions::GetBottomExtent(own, false) > height ||
              RectTransformExtensions::GetTopExtent(own, false) + screen.y < 0;
    }
    if (horizontalCull) {
        out = out || screen.x - RectTransformExtensions::GetLeftExtent(own, false) > width ||
              RectTransformExtensions::GetRightExtent(own, false) + screen.x < 0;
    }
    if (out)
        own.SetAnchoredPosition({outOfBounds.x, outOfBounds.y});
    else
        own.SetAnchoredPosition(
            {widthRatio * screen.x - sizeFactor.x, heightRatio * screen.y - sizeFactor.y});
    // The flag starts as false, so a first placement on screen reports nothing and a first one off
    // screen reports true.
    if (out == wasOutOfBounds)
        return std::nullopt;
    wasOutOfBounds = out;
    return out;
}
