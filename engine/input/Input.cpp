/*
 * Turns raw pointer and key events into the touch, mouse and key state of one frame. The feeding
 * calls only queue events; the queries first run BeginFrameIfNeeded, which ages the state once
 * when the frame count has changed and then applies the queue in the order it was fed. Ageing has
 * to come first, or it would wipe the down and up marks that the new events set. All of this state
 * is static, so every caller shares it and Reset clears it for all.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
};

enum class RawKind { Down, Move, Up, Cancel, KeyDown, KeyUp };

std::vector<Touch> touches;
KeyState escape, leftShift, none;
Vector2 mouse;
bool mouseSeen = false;
bool mouseDown = false, mouseUp = false;
// The frame the state was last aged for. Frame counts start at 0, so -1 makes the first read after
// a reset count as a new frame.
int frame = -1;

KeyState& State(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return escape;
        case KeyCode::LeftShift:
            return leftShift;
        // Keys without a state of their own share this one; the key queries turn None away before
        // they read it.
        default:
            return none;
    }
}

}  // namespace

struct Input::RawEvent {
    RawKind kind;
    int finger;
    Vector2 position;
    KeyCode key;
};

std::vector<Input::RawEvent>& Input::Queue() {
    static std::vector<RawEvent> queued;
    return queued;
}

void Input::BeginFrameIfNeeded() {
    if (frame != Time::frameCount()) {
        frame = Time::frameCount();
        Age();
    }
    // What was fed since the last read belongs to this frame (mostly nothing: read several times a frame).
    if (Queue().empty())
        return;
    // The events are moved out before any is applied. A moved-from vector has no promised content,
    // so the clear is what makes the queue surely empty.
    auto pending = std::move(Queue());
    Queue().clear();
    for (const RawEvent& e : pending)
        Apply(e);
}

// Ended touches are dropped here and not at the moment they end, so they stay readable for the
// rest of that frame. Held keys stay held; only the one-frame marks are cleared.
void Input::Age() {
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    for (KeyState* k : {&escape, &leftShift, &none})
        k->down = k->up = false;
    mouseDown = mouseUp = false;
}

// Looks for a finger that is still down; a touch that ended this frame is in the list but does not
// count. The pointer leads into the vector, so it is good only until a touch is added or erased.
Touch* Input::Find(int fingerId) {
    for (Touch& t : touches) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    }
    return nullptr;
}

int Input::touchCount() {
    BeginFrameIfNeeded();
    return static_cast<int>(touches.size());
}

Touch Input::GetTouch(int index) {
    BeginFrameIfNeeded();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw ArgumentOutOfRangeException("Index out of bounds: touch " + std::to_string(index));
    }
    return touches[static_cast<std::size_t>(index)];
}

Vector3 Input::mousePosition() {
    BeginFrameIfNeeded();
    return {mouse.x, mouse.y, 0};
}

bool Input::mousePresent() {
    BeginFrameIfNeeded();
    return mouseSeen;
}

bool Input::GetMouseButton(int button) {
    BeginFrameIfNeeded();
    // Held means finger 0 has a live touch. After a press and release in the same frame this is
    // false while both the down and the up query are true.
    return button == 0 && Find(0) != nullptr;
}

bool Input::GetMouseButtonDown(int button) {
    BeginFrameIfNeeded();
    return button == 0 && mouseDown;
}

bool Input::GetMouseButtonUp(int button) {
    BeginFrameIfNeeded();
    return button == 0 && mouseUp;
}

bool Input::GetKey(KeyCode key) {
    BeginFrameIfNeeded();
    return key != KeyCode::None && State(key).held;
}

bool Input::GetKeyDown(KeyCode key) {
    BeginFrameIfNeeded();
    return key != KeyCode::None && State(key).down;
}

bool Input::GetKeyUp(KeyCode key) {
    BeginFrameIfNeeded();
    return key != KeyCode::None && State(key).up;
}

void Input::PointerDown(int fingerId, const Vector2& position) {
    Queue().push_back({RawKind::Down, fingerId, position, KeyCode::None});
}
void Input::PointerMove(int fingerId, const Vector2& position) {
    Queue().push_back({RawKind::Move, fingerId, position, KeyCode::None});
}
void Input::PointerUp(int fingerId) {
    Queue().push_back({RawKind::Up, fingerId, {}, KeyCode::None});
}
void Input::PointerCancel(int fingerId) {
    Queue().push_back({RawKind::Cancel, fingerId, {}, KeyCode::None});
}
void Input::KeyDown(KeyCode key) {
    Queue().push_back({RawKind::KeyDown, 0, {}, key});
}
void Input::KeyUp(KeyCode key) {
    Queue().push_back({RawKind::KeyUp, 0, {}, key});
}

void Input::Apply(const RawEvent& e) {
    switch (e.kind) {
        case RawKind::Down:
            ApplyDown(e.finger, e.position);
            break;
        case RawKind::Move:
            ApplyMove(e.finger, e.position);
            break;
        case RawKind::Up:
            ApplyEnd(e.finger, TouchPhase::Ended);
            break;
        case RawKind::Cancel:
            ApplyEnd(e.finger, TouchPhase::Canceled);
            break;
        case RawKind::KeyDown: {
            KeyState& k = State(e.key);
            // A repeated key-down while the key is held changes nothing, so key repeat does not
            // look like new presses.
            if (!k.held)
                k.held = k.down = true;
            break;
        }
        case RawKind::KeyUp: {
            KeyState& k = State(e.key);
            if (k.held) {
                k.held = false;
                k.up = true;
            }
            break;
        }
    }
}

void Input::ApplyDown(int fingerId, const Vector2& position) {
    if (Find(fingerId) != nullptr) {
        ApplyMove(fingerId, position);
        return;
    }
    // A finger that ended in this frame and comes down again starts a new touch.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [fingerId](const Touch& t) { return t.fingerId == fingerId; }),
                  touches.end());
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.phase = TouchPhase::Began;
    touches.push_back(t);
    if (fingerId == 0) {
        mouse = position;
        mouseSeen = true;
        mouseDown = true;
    }
}

void Input::ApplyMove(int fingerId, const Vector2& position) {
    if (fingerId == 0) {
        mouse = position;
        mouseSeen = true;
    }
    Touch* t = Find(fingerId);
    if (t == nullptr)
        return;
    // The delta adds up over the frame and must be taken before the position is overwritten: moves
    // from x 10 to 14 and on to 17 give 4 + 3 = 7.
    t->deltaPosition += position - t->position;
    t->position = position;
    // A touch cannot begin and move in one frame; it keeps Began and reports the newest position.
    if (t->phase != TouchPhase::Began)
        t->phase = TouchPhase::Moved;
}

// Marks the touch and leaves it in the list until the next ageing. A cancel of finger 0 sets
// mouseUp just as a normal release does.
void Input::ApplyEnd(int fingerId, TouchPhase phase) {
    Touch* t = Find(fingerId);
    if (t == nullptr)
        return;
    t->phase = phase;
    if (fingerId == 0)
        mouseUp = true;
}

void Input::Reset() {
    touches.clear();
    Queue().clear();
    escape = leftShift = none = KeyState{};
    mouse = Vector2::Zero();
    mouseSeen = false;
    mouseDown = mouseUp = false;
    frame = -1;
}

}  // namespace Engine
