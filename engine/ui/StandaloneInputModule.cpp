/*
 * Turns touches and mouse movement into UI events, keeping one record per pointer id between
 * frames. Each touch is raycast, then its press or release is handled, and while it stays down its
 * hover and drag follow. The press step stores the pressed object and the drag target that the
 * drag and release steps read, so it has to run before them. Handlers may destroy objects, so
 * targets are looked up again after some of the calls. Without touches the mouse only hovers.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;

// Walks the whole parent chain of b for each ancestor of a, starting at a itself, so the first
// match is the nearest shared one. For a button and the panel that holds it the result is the
// panel; objects in separate hierarchies give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr)
        return nullptr;
    for (Transform* t = a->GetTransform(); t != nullptr; t = t->Parent()) {
        for (Transform* u = b->GetTransform(); u != nullptr; u = u->Parent()) {
            if (t == u)
                return t->GetGameObject();
        }
    }
    return nullptr;
}

bool ShouldStartDrag(const PointerEventData& data, float threshold) {
    if (!data.useDragThreshold)
        return true;
    // Both sides are squared, which spares a square root: with a threshold of 10, a move of (6, 8)
    // gives 100 >= 100 and starts the drag.
    return (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
}

}  // namespace

PointerEventData* StandaloneInputModule::GetOrCreate(int pointerId, bool& created) {
    auto it = pointerData.find(pointerId);
    created = it == pointerData.end();
    if (!created)
        return it->second.get();
    auto data = std::make_unique<PointerEventData>();
    data->pointerId = pointerId;
    // Taken before the ownership moves into the map. The pointer stays good until the entry is
    // erased, as the map holds the record through a unique_ptr.
    PointerEventData* raw = data.get();
    pointerData.emplace(pointerId, std::move(data));
    return raw;
}

PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = pointerData.find(pointerId);
    return it == pointerData.end() ? nullptr : it->second.get();
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    EventSystem* system = GetEventSystem();
    if (system == nullptr) {
        data.pointerCurrentRaycast.Clear();
        return;
    }
    system->RaycastAll(data, raycastCache);
    // Cleared before the search, so a frame that hits nothing does not keep the previous frame's
    // object.
    data.pointerCurrentRaycast.Clear();
    for (const RaycastResult& r : raycastCache) {
        if (r.gameObject) {
            data.pointerCurrentRaycast = r;
            break;
        }
    }
    // Clearing keeps the vector's capacity for the next raycast and drops the results held in it.
    raycastCache.clear();
}

PointerEventData* StandaloneInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                                  bool& released) {
    bool created = false;
    PointerEventData* data = GetOrCreate(touch.fingerId, created);
    // A touch first seen in a later phase than Began still counts as a press, so its record gets
    // its press state set up.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created)
        data->position = touch.position;
    // The delta has to be taken before the position is overwritten: from (100, 50) to (104, 50) it
    // is (4, 0).
    data->delta = pressed ? Vector2::Zero() : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    // A cancelled touch is over nothing, so its release has no object under it to match against
    // the pressed one for a click.
    if (touch.phase == TouchPhase::Canceled)
        data->pointerCurrentRaycast.Clear();
    else
        Raycast(*data);
    return data;
}

PointerEventData* StandaloneInputModule::GetMousePointerEventData(InputButton button, bool& pressed,
                                                                  bool& released) {
    pressed = released = false;
    if (button == InputButton::Left) {
        pressed = Input::GetMouseButtonDown(0);
        released = Input::GetMouseButtonUp(0);
        // The finger's record is returned as the touch pass left it, without a new position or
        // raycast; only the two flags come from the mouse button.
        if (PointerEventData* finger = GetPointerData(0))
            return finger;
    }
    const int id = button == InputButton::Left    ? kMouseLeftId
                   : button == InputButton::Right ? kMouseRightId
                                                  : kMouseMiddleId;
    bool created = false;
    PointerEventData* data = GetOrCreate(id, created);
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    // A new record has no earlier position, so it starts at the current one and its first delta is
    // zero.
    if (created)
        data->position = position;
    data->delta = position - data->position;
    data->position = position;
    data->button = button;
    Raycast(*data);
    return data;
}

void StandaloneInputModule::Process() {
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        bool pressed = false, released = false;
        PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(*data, pressed, released);
        // A release has already raised the exit and ended the drag, so hovering again here would
        // enter the object a second time. Erasing the record lets a later touch with the same id
        // start anew.
        if (!released) {
            ProcessMove(*data);
            ProcessDrag(*data);
        } else {
            pointerData.erase(touch.fingerId);
        }
    }
    // Without a mouse nothing hovers; a raycast every frame would only find what lies under the origin.
    if (count == 0 && Input::mousePresent())
        ProcessMouseHover();
}

void StandaloneInputModule::ProcessMouseHover() {
    bool pressed = false, released = false;
    PointerEventData* data = GetMousePointerEventData(InputButton::Left, pressed, released);
    ProcessMove(*data);
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* currentOver = data.pointerCurrentRaycast.GetGameObject();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Enter is raised before down, so a control already knows the pointer is inside when its
        // press arrives.
        if (data.pointerEnter.Get() != currentOver) {
            HandlePointerExitAndEnter(data, currentOver);
            data.pointerEnter = currentOver;
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            currentOver, data, &IPointerDownHandler::OnPointerDown);
        // An object that handles clicks but not pointer-down must still be remembered, or the
        // release would have no press to compare with.
        if (newPressed == nullptr)
            newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        const float now = Time::unscaledTime();
        if (newPressed != nullptr && newPressed == data.pointerPress.Get() &&
            now - data.clickTime < kDoubleClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = currentOver;
        // The drag target is chosen apart from the pressed object: pressing a button inside a
        // scroll view can store the button as the press and the view as the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOver);
        if (GameObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        // Fetched after the up handler has run, because that handler may have destroyed the
        // object.
        GameObject* press = data.pointerPress.Get();
        if (press != nullptr && press == upHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // End-drag goes out only when a drag really began, so it pairs with begin-drag; a press
        // that stayed below the threshold raises neither.
        if (data.dragging) {
            if (GameObject* drag = data.pointerDrag.Get())
                ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag.Reset();
        // A lifted finger leaves whatever it was over.
        ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(data.pointerEnter.Get(), data,
                                                             &IPointerExitHandler::OnPointerExit);
        data.pointerEnter.Reset();
        data.hovered.clear();
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.GetGameObject());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || drag == nullptr)
        return;
    EventSystem* system = GetEventSystem();
    const float threshold = system ? static_cast<float>(system->PixelDragThreshold()) : 10.0f;
    if (!data.dragging && ShouldStartDrag(data, threshold)) {
        // The flag is set after the call, so the begin-drag handler still sees the data as not
        // dragging.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // Dragging away from the pressed object ends its press without a click.
    if (GameObject* press = data.pointerPress.Get(); press != nullptr && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        // With the press forgotten, the later release has no object to raise a click on.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Looked up again, since the begin-drag or pointer-up handler may have destroyed the target.
    if (GameObject* target = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, data, &IDragHandler::OnDrag);
}

// Raises exits from the old object upwards and enters from the new one upwards, both stopping
// below their nearest shared ancestor. Going from A to B inside one panel exits A and enters B
// while the panel hears nothing, and the hovered list goes from A, panel to panel, B. A null
// target exits everything in the list.
void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    const Weak<GameObject> targetHandle = newEnterTarget;
    GameObject* oldEnter = data.pointerEnter.Get();
    if (newEnterTarget == nullptr || oldEnter == nullptr) {
        // The list is moved out first, so a handler that changes the hovered list cannot disturb
        // this loop.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (newEnterTarget == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
        oldEnter = nullptr;
    }
    // A pointer resting on the same object ends here, so enter is not raised again every frame.
    if (oldEnter == newEnterTarget)
        return;
    GameObject* commonRoot = CommonRoot(oldEnter, newEnterTarget);
    if (oldEnter != nullptr) {
        Weak<Transform> t = oldEnter->GetTransform();
        while (Transform* current = t.Get()) {
            if (commonRoot != nullptr && commonRoot->GetTransform() == current)
                break;
            GameObject* go = current->GetGameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
            data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                              [go](const Weak<GameObject>& h) { return h.Address() == go; }),
                               data.hovered.end());
            t = current->Parent();
        }
    }
    // An exit handler may have destroyed the new target.
    newEnterTarget = targetHandle.Get();
    if (newEnterTarget == nullptr) {
        data.pointerEnter.Reset();
        return;
    }
    // Stored before the enter handlers run, so they already see the new object in the data.
    data.pointerEnter = newEnterTarget;
    Weak<Transform> t = newEnterTarget->GetTransform();
    while (Transform* current = t.Get()) {
        GameObject* go = current->GetGameObject();
        if (go == commonRoot)
            break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(go);
        t = current->Parent();
    }
}

// Exits are raised while the records still exist; clearing the map first would leave controls
// believing that the pointer is inside them.
void StandaloneInputModule::DeactivateModule() {
    for (auto& [id, data] : pointerData)
        HandlePointerExitAndEnter(*data, nullptr);
    pointerData.clear();
}

}  // namespace Engine
