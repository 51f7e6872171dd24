/*
 * Lets a test play the pointer: the setters store answers and the getters return them unchanged
 * until the next set.
 */
#pragma once

#include "ui/kit/input/IInputProvider.h"

namespace Quorvane::Testing {

/// Pointer input set by the test: the same button answer for every button and no touches.
class TestInputProvider final : public InputProvider::IInputProvider {
public:
    Engine::Vector3 MousePosition() const override { return mousePosition; }
    // Ignores the index and gives a touch with no taps and the phase whose value is 0.
    Engine::Touch GetTouch(int) const override {
        Engine::Touch none;
        none.tapCount = 0;
        none.phase = static_cast<Engine::TouchPhase>(0);
        return none;
    }
    // Stays true on every call until the test resets it, where a real press is reported for one
    // frame.
    bool GetMouseButtonDown(int) const override { return mouseButtonDownOverride; }
    bool GetMouseButtonUp(int) const override { return mouseButtonUpOverride; }

    void SetMousePosition(const Engine::Vector3& value) { mousePosition = value; }
    void SetMouseButtonDownOverride(bool value) { mouseButtonDownOverride = value; }
    void SetMouseButtonUpOverride(bool value) { mouseButtonUpOverride = value; }

private:
    Engine::Vector3 mousePosition{};
    bool mouseButtonDownOverride = false;
    bool mouseButtonUpOverride = false;
};

}  // namespace Quorvane::Testing
