/*
 * Derives both simulated touches from the current mouse and key state, keeping nothing between
 * calls. GetTouch builds the touch first and then finds its phase with the same three checks
 * callers can use, so fingerId has to be set before they run.
 */
#include "common/camera/CameraEditorInputHandler.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace {
void CheckFinger(const Engine::Touch& touch) {
    if (touch.fingerId != 0 && touch.fingerId != 1)
        throw Engine::InvalidOperationException("touch id not handled. " + std::to_string(touch.fingerId));
}
}  // namespace

int CameraEditorInputHandler::TouchCount() const {
    if (Engine::Input::GetKey(Engine::KeyCode::LeftShift))
        return 2;
    return Engine::Input::GetMouseButton(0) ? 1 : 0;
}

Engine::Touch CameraEditorInputHandler::GetTouch(int touchId) const {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    Engine::Touch touch;
    touch.fingerId = touchId == 0 ? 0 : 1;
    touch.position = {mouse.x, mouse.y};
    // Finger 0 rests at the origin, so the spread of the pinch is the mouse's distance from there:
    // at (300, 400) it is 500.
    if (touchId == 0 && Engine::Input::GetKey(Engine::KeyCode::LeftShift))
        touch.position = Engine::Vector2::Zero();
    // The start is tested first because a button that just went down also counts as held, which
    // would give Moved.
    if (IsTouchStart(touch))
        touch.phase = Engine::TouchPhase::Began;
    else if (IsTouchEnd(touch))
        touch.phase = Engine::TouchPhase::Ended;
    else if (IsTouching(touch))
        touch.phase = Engine::TouchPhase::Moved;
    else
        touch.phase = Engine::TouchPhase::Canceled;
    return touch;
}

bool CameraEditorInputHandler::IsTouchStart(const Engine::Touch& touch) const {
    CheckFinger(touch);
    return touch.fingerId == 0 ? Engine::Input::GetMouseButtonDown(0)
                               : Engine::Input::GetKeyDown(Engine::KeyCode::LeftShift);
}

bool CameraEditorInputHandler::IsTouching(const Engine::Touch& touch) const {
    CheckFinger(touch);
    return touch.fingerId == 0 ? Engine::Input::GetMouseButton(0)
                               : Engine::Input::GetKey(Engine::KeyCode::LeftShift);
}

bool CameraEditorInputHandler::IsTouchEnd(const Engine::Touch& touch) const {
    CheckFinger(touch);
    return touch.fingerId == 0 ? Engine::Input::GetMouseButtonUp(0)
                               : Engine::Input::GetKeyUp(Engine::KeyCode::LeftShift);
}
