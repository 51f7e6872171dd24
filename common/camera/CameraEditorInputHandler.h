#pragma once

#include "common/camera/ICameraInputHandler.h"

/// The mouse as finger 0 and the left Shift key as finger 1, for trying pinches without a touch
/// screen: two touches while Shift is held (finger 0 then sits at the origin), one while the left
/// button is held. Finger ids other than 0 and 1 are an InvalidOperationException.
class CameraEditorInputHandler : public ICameraInputHandler {
public:
    int TouchCount() const override;
    Engine::Touch GetTouch(int touchId) const override;
    bool IsTouchStart(const Engine::Touch& touch) const override;
    bool IsTouching(const Engine::Touch& touch) const override;
    bool IsTouchEnd(const Engine::Touch& touch) const override;
};
