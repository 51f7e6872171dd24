#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "ui/controls/IInteractable.h"

/// A button that closes the screen it belongs to, unless another action overrides it.
class CloseButton : public Engine::Behaviour, public IInteractable {
public:
    ~CloseButton() override;

    /// The engine button on the same object (looked up once).
    Engine::Button* Button() const;
    bool Interactable() const override;
    void SetInteractable(bool value) override;

    /// Binds the action to the click in place of the current one.
    void OverrideClose(std::function<void()> overrideFunction);
    /// Binds the click back to the screen's Close; with no screen found, the current action stays.
    void ResetOverrides();

protected:
    /// Binds the override set before, or else the Close of the screen on this object or above it.
    void Awake() override;

private:
    void Unbind();
    void Bind();
    std::function<void()> ScreenClose() const;

    std::function<void()> closeFunction;
    Engine::EventToken closeToken = 0;
    mutable Engine::Weak<Engine::Button> button;
    mutable bool buttonLooked = false;
};
