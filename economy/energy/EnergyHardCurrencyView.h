#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// The gem button of the out-of-energy popup: the energy it buys and its price in gems.
class EnergyHardCurrencyView final : public Engine::Behaviour {
public:
    /// Template data, set before the view is enabled.
    struct Parts {
        ButtonBehaviourUI* button = nullptr;
        Engine::Text* price = nullptr;
        Engine::Text* reward = nullptr;
    };
    void SetParts(const Parts& value);

    /// The button's delayed click, while the view is enabled.
    Engine::Event<>& OnButtonClicked() { return buttonClicked; }
    void Show();
    void Hide();
    /// "+{amount} <Energy icon>".
    void SetRewardText(int reward);
    /// "<Hard icon> {price}".
    void SetHardCurrencyText(int hardCurrency);
    void SetButtonInteraction(bool interactable);
    ButtonBehaviourUI* Button() const { return button.Get(); }
    std::string PriceText() const;
    std::string RewardText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::Text> price;
    Engine::Weak<Engine::Text> reward;
    Engine::EventToken clickToken = 0;
    Engine::Event<> buttonClicked;
};
