#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Engine {

/// Where a gesture is in its life.
enum class GestureRecognizerState { Possible, Began, Executing, Ended, Failed };

/// When a swipe counts as ended.
enum class SwipeGestureRecognizerEndMode {
    /// As soon as it has moved the minimum distance.
    EndImmediately,
    /// When the finger lifts.
    EndWhenTouchEnds,
};

/// Recognises a one-finger swipe from the touches handed to it: a move of at least the minimum
/// distance from where the finger came down. Distances are in units of `PixelsPerUnit` pixels.
class SwipeGestureRecognizer {
public:
    SwipeGestureRecognizerEndMode EndMode = SwipeGestureRecognizerEndMode::EndWhenTouchEnds;
    /// Whether turning back along the way fails the swipe.
    bool FailOnDirectionChange = false;
    /// Shortest move that counts, in units.
    float MinimumDistanceUnits = 0.1f;
    /// Screen pixels per unit.
    float PixelsPerUnit = 96.0f;

    GestureRecognizerState State() const { return state; }
    /// The move from the start, in pixels.
    float DeltaX() const { return delta.x; }
    float DeltaY() const { return delta.y; }
    /// Raised on every state change.
    Event<SwipeGestureRecognizer&>& StateUpdated() { return stateUpdated; }

    void TouchBegan(const Vector2& position);
    void TouchMoved(const Vector2& position);
    void TouchEnded(const Vector2& position);

private:
    void SetState(GestureRecognizerState value);
    bool FarEnough() const;

    GestureRecognizerState state = GestureRecognizerState::Possible;
    bool tracking = false;
    Vector2 start, last, delta, lastStep;
    Event<SwipeGestureRecognizer&> stateUpdated;
};

}  // namespace Engine
