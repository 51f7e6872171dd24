/*
 * Turns the positions of one touch into swipe states. TouchBegan starts the tracking, and
 * TouchMoved and TouchEnded do nothing unless it is on. Each later state goes through SetState,
 * which stores it before raising the event, so handlers read the new value.
 */
#include "engine/input/SwipeGestureRecognizer.h"

namespace Engine {

void SwipeGestureRecognizer::SetState(GestureRecognizerState value) {
    state = value;
    stateUpdated.Invoke(*this);
}

bool SwipeGestureRecognizer::FarEnough() const {
    // This is the straight distance from the start, not the path length; by default 0.1 * 96 = 9.6
    // pixels.
    return delta.Magnitude() >= MinimumDistanceUnits * PixelsPerUnit;
}

void SwipeGestureRecognizer::TouchBegan(const Vector2& position) {
    tracking = true;
    start = last = position;
    delta = lastStep = Vector2::Zero();
    state = GestureRecognizerState::Possible;
}

void SwipeGestureRecognizer::TouchMoved(const Vector2& position) {
    if (!tracking)
        return;
    const Vector2 step = position - last;
    if (FailOnDirectionChange && step.x * lastStep.x + step.y * lastStep.y < 0) {
        tracking = false;
        SetState(GestureRecognizerState::Failed);
        return;
    }
    // A repeated position keeps the last real direction, so a pause cannot hide a turn back.
    if (step.SqrMagnitude() > 0)
        lastStep = step;
    last = position;
    delta = position - start;
    if (!FarEnough())
        return;
    if (EndMode == SwipeGestureRecognizerEndMode::EndImmediately) {
        tracking = false;
        SetState(GestureRecognizerState::Ended);
    } else if (state == GestureRecognizerState::Possible) {
        SetState(GestureRecognizerState::Began);
    } else {
        SetState(GestureRecognizerState::Executing);
    }
}

void SwipeGestureRecognizer::TouchEnded(const Vector2& position) {
    if (!tracking)
        return;
    // The lift position counts as a last move, which may itself end or fail the swipe.
    TouchMoved(position);
    if (!tracking)
        return;
    tracking = false;
    SetState(FarEnough() ? GestureRecognizerState::Ended : GestureRecognizerState::Failed);
}

}  // namespace Engine
