/*
 * Reads touches by index from the engine's input and sorts their phases into two groups that do
 * not overlap, touching and ended.
 */
#include "common/camera/CameraTouchInputHandler.h"

Engine::Touch CameraTouchInputHandler::GetTouch(int touchId) const {
    if (Engine::Input::touchCount() > 0)
        return Engine::Input::GetTouch(touchId);
    // Canceled satisfies IsTouchEnd and fails IsTouching, so callers need no separate case for an
    // empty screen.
    Engine::Touch none;
    none.phase = Engine::TouchPhase::Canceled;
    return none;
}

bool CameraTouchInputHandler::IsTouching(const Engine::Touch& touch) const {
    return touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Moved ||
           touch.phase == Engine::TouchPhase::Stationary;
}

bool CameraTouchInputHandler::IsTouchEnd(const Engine::Touch& touch) const {
    return touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
}
