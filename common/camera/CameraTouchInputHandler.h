#pragma once

#include "common/camera/ICameraInputHandler.h"

/// The device's touches. Without touches GetTouch answers a cancelled touch, so a drag ends in the
/// first frame without touches.
class CameraTouchInputHandler : public ICameraInputHandler {
public:
    int TouchCount() const override { return Engine::Input::touchCount(); }
    Engine::Touch GetTouch(int touchId) const override;
    bool IsTouchStart(const Engine::Touch& touch) const override {
        return touch.phase == Engine::TouchPhase::Began;
    }
    bool IsTouching(const Engine::Touch& touch) const override;
    bool IsTouchEnd(const Engine::Touch& touch) const override;
};
