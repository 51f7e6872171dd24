#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class BaseRaycaster;
class Camera;

/// What one raycaster hit under a pointer.
struct RaycastResult {
    Weak<GameObject> gameObject;
    Weak<BaseRaycaster> module;
    /// Distance from the event camera (0 for screen overlays).
    float distance = 0;
    /// Order among the results of one raycaster.
    float index = 0;
    /// Drawing depth inside the hit's root canvas; higher lies on top.
    int depth = 0;
    /// The sort order of the hit's canvas (0 for world colliders).
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    GameObject* GetGameObject() const { return gameObject.Get(); }
    /// A hit whose object and raycaster still exist.
    bool IsValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult(); }
};

/// The mouse buttons a pointer can stand for.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// The state of one pointer (a touch or a mouse button) as the input module tracks it, handed to
/// every pointer event.
class PointerEventData {
public:
    /// The finger id of a touch, or −1, −2, −3 for the left, right and middle mouse buttons.
    int pointerId = 0;
    InputButton button = InputButton::Left;
    /// Current position in screen pixels.
    Vector2 position;
    /// The move since the last processed frame.
    Vector2 delta;
    /// Where the press began.
    Vector2 pressPosition;
    /// What lies under the pointer now, and what lay under it at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object the pointer is over, whose ancestors received an enter.
    Weak<GameObject> pointerEnter;
    /// The object that took the press (its click handler receives the click).
    Weak<GameObject> pointerPress;
    /// The object under the pointer at the press, handler or not.
    Weak<GameObject> rawPointerPress;
    /// The object that receives the drag events.
    Weak<GameObject> pointerDrag;
    /// Every object that received an enter and not yet an exit.
    std::vector<Weak<GameObject>> hovered;
    /// Whether the release will raise a click; handlers may clear it to suppress the click.
    bool eligibleForClick = false;
    /// Whether the pointer has moved far enough to be dragging.
    bool dragging = false;
    /// Whether a drag waits until the pointer passes the event system's drag threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    /// The camera of the raycaster that found the pressed object, or null (screen overlays).
    Camera* pressEventCamera() const;
    /// The camera of the raycaster that found the object under the pointer, or null.
    Camera* enterEventCamera() const;
    /// Whether the pointer has moved in this frame.
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace Engine
