#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "ui/controls/ButtonBehaviourUI.h"

class ButtonBehaviourUI;

/// The shop button of the saga map's bottom bar.
class ShopBottomBarView final : public Engine::Behaviour {
public:
    /// Template data.
    void SetButton(ButtonBehaviourUI* value);
    /// Raised on the button's delayed click while the view is enabled.
    Engine::Event<>& OnClick() { return click; }
    ButtonBehaviourUI* Button() const { return button.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick() { click.Invoke(); }

    Engine::Weak<ButtonBehaviourUI> button;
    bool listening = false;
    Engine::Event<> click;
};
