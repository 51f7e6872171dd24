#pragma once

#include "engine/input/Input.h"

/// The touches a camera drag reads.
class ICameraInputHandler {
public:
    virtual ~ICameraInputHandler() = default;
    /// Touches of this frame.
    virtual int TouchCount() const = 0;
    /// The touch of the id (an index of this frame's touches for the device).
    virtual Engine::Touch GetTouch(int touchId) const = 0;
    /// The touch began in this frame.
    virtual bool IsTouchStart(const Engine::Touch& touch) const = 0;
    /// The touch is on the screen (began, moved or stationary).
    virtual bool IsTouching(const Engine::Touch& touch) const = 0;
    /// The touch ended or was cancelled in this frame.
    virtual bool IsTouchEnd(const Engine::Touch& touch) const = 0;
};
