#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

class ButtonBehaviourUI;
namespace Engine {
class Text;
}

/// The saga map's badge of a live timed bundle offer: its time left, and a tap that opens the shop.
class BadgeBundleOfferView final : public Engine::Behaviour {
public:
    /// Template data.
    void SetParts(ButtonBehaviourUI* button, Engine::Text* timeLeft);
    Engine::Event<>& OnClick() { return click; }
    void SetTimeLeft(const std::string& text);
    const std::string& TimeLeft() const;
    ButtonBehaviourUI* Button() const { return button.Get(); }
    void SetActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick() { click.Invoke(); }

    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::Text> timeLeft;
    bool listening = false;
    Engine::Event<> click;
};
