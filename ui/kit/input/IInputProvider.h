#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace Quorvane::InputProvider {

/// Raw pointer input.
class IInputProvider {
public:
    virtual ~IInputProvider() = default;
    /// The mouse position in screen pixels.
    virtual Engine::Vector3 MousePosition() const = 0;
    /// The touch at the index of this frame's touches.
    virtual Engine::Touch GetTouch(int index) const = 0;
    /// The mouse button went down in this frame.
    virtual bool GetMouseButtonDown(int button) const = 0;
    /// The mouse button went up in this frame.
    virtual bool GetMouseButtonUp(int button) const = 0;
};

}  // namespace Quorvane::InputProvider
