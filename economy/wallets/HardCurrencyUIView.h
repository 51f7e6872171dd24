#pragma once

#include "economy/wallets/CurrencyCounterUIView.h"
#include "engine/core/Event.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// The gem counter of the saga map; tapping it asks for the shop.
class HardCurrencyUIView final : public CurrencyCounterUIView {
public:
    /// Template data: the button whose delayed click raises OnClick from now on.
    void SetButton(ButtonBehaviourUI* value);
    ButtonBehaviourUI* Button() const { return button.Get(); }
    /// The button's delayed click.
    Engine::Event<>& OnClick() { return click; }

protected:
    void OnDestroy() override { SetButton(nullptr); }

private:
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::EventToken clickToken = 0;
    Engine::Event<> click;
};
