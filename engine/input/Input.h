#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as seen in the current frame. Positions are screen pixels with the
/// origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// The move since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 1;
};

/// The keys the game reads.
enum class KeyCode { None, Escape, LeftShift };

/// The pointer and key state of the current frame.
///
/// Pointers are touches by finger id; finger 0 is also the mouse (its left button and position). The
/// window front end and scripted input feed raw events through the same calls; fed events take
/// effect at the next read, so events fed between frames (or in a frame's input phase) belong to the
/// frame that reads them next. Phases age when a new frame is first read: a touch that began or
/// moved is stationary in the next frame unless it moves again, and an ended touch is gone then.
class Input {
public:
    /// Touches of this frame, in the order they began.
    static int touchCount();
    /// The touch at the index; an index outside [0, touchCount) is an ArgumentOutOfRangeException.
    static Touch GetTouch(int index);
    /// Whether touches are available; always true here (the mouse is finger 0).
    static bool touchSupported() { return true; }

    /// The last position of finger 0, pressed or not (z is 0).
    static Vector3 mousePosition();
    /// Whether there is a mouse: finger 0 has gone down or moved since the last reset (the window's
    /// mouse, scripted or test input). A headless run that nobody points at has none, as a phone has none.
    static bool mousePresent();
    /// Button 0 is held (finger 0 is down); other buttons never are.
    static bool GetMouseButton(int button);
    /// Button 0 went down in this frame.
    static bool GetMouseButtonDown(int button);
    /// Button 0 went up in this frame.
    static bool GetMouseButtonUp(int button);

    /// The key is held.
    static bool GetKey(KeyCode key);
    /// The key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// The key went up in this frame.
    static bool GetKeyUp(KeyCode key);

    /// A finger touches the screen. A finger that is already down moves instead.
    static void PointerDown(int fingerId, const Vector2& position);
    /// A finger moves; moving finger 0 while it is up moves the mouse only.
    static void PointerMove(int fingerId, const Vector2& position);
    /// A finger leaves the screen at its last position; nothing when it is not down.
    static void PointerUp(int fingerId);
    /// The system took the touch away (phase Canceled); nothing when it is not down.
    static void PointerCancel(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    /// Brings the state up to date now: ages it when a new frame began and applies what was fed
    /// since the last read (every query does this first).
    static void Update() { BeginFrameIfNeeded(); }

    /// No touches, no keys, no mouse (at the origin) (tests and engine resets).
    static void Reset();

private:
    struct RawEvent;
    static void BeginFrameIfNeeded();
    static void Age();
    static void Apply(const RawEvent& event);
    static void ApplyDown(int fingerId, const Vector2& position);
    static void ApplyMove(int fingerId, const Vector2& position);
    static void ApplyEnd(int fingerId, TouchPhase phase);
    static Touch* Find(int fingerId);
    static std::vector<RawEvent>& Queue();
};

}  // namespace Engine
