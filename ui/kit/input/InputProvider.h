#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "ui/kit/input/IInputProvider.h"

namespace Quorvane::InputProvider {

/// The engine's input behind IInputProvider.
class InputProvider : public IInputProvider {
public:
    /// The shared provider, made on first use.
    static InputProvider& Instance();

    Engine::Vector3 MousePosition() const override { return Engine::Input::mousePosition(); }
    Engine::Touch GetTouch(int index) const override { return Engine::Input::GetTouch(index); }
    bool GetMouseButtonDown(int button) const override { return Engine::Input::GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) const override { return Engine::Input::GetMouseButtonUp(button); }
};

}  // namespace Quorvane::InputProvider
