#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// The free-upgrade ad button of the upgrade menu's purchase popup.
class UpgradeRewardAdView final : public Engine::Behaviour {
public:
    /// Template data.
    void SetParts(ButtonBehaviourUI* button, Engine::Text* label) {
        this->button = button;
        this->label = label;
    }
    ButtonBehaviourUI* Button() const { return button.Get(); }
    void SetLabel(const std::string& text) {
        if (auto* l = label.Get())
            l->SetText(text);
    }
    void Show() { GetGameObject()->SetActive(true); }
    /// Deactivates the ad view's object.
    void Hide() { GetGameObject()->SetActive(false); }

private:
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::Text> label;
};
