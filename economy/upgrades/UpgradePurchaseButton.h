#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// One payment button of an upgrade card or the purchase popup: a label and a button whose delayed
/// click it passes on while its object is enabled.
class UpgradePurchaseButton final : public Engine::Behaviour {
public:
    /// Template data.
    void SetParts(Engine::Text* label, ButtonBehaviourUI* button) {
        this->label = label;
        this->button = button;
    }
    /// Raised by the button's delayed click while enabled.
    Engine::Event<>& OnButtonClicked() { return buttonClicked; }
    /// Whether its own object is switched on.
    bool IsActive() const { return GetGameObject()->ActiveSelf(); }
    void SetActive(bool active) { GetGameObject()->SetActive(active); }
    void SetText(const std::string& text) {
        if (auto* l = label.Get())
            l->SetText(text);
    }
    std::string Text() const { return label ? label->GetText() : std::string(); }
    void SetInteractable(bool interactable) {
        if (auto* b = button.Get())
            b->SetInteractable(interactable);
    }
    bool Interactable() const { return button && button->Interactable(); }
    ButtonBehaviourUI* Button() const { return button.Get(); }
    /// The button's face, and its greyed look's veil with it.
    void SetFace(const std::string& sprite) {
        ButtonBehaviourUI* b = button.Get();
        if (b == nullptr)
            return;
        if (auto* face = b->GetComponent<Engine::Image>())
            face->SetSprite(sprite);
        if (Engine::GameObject* look = b->NotInteractableOverlay()) {
            if (auto* veil = look->GetComponent<Engine::Image>())
                veil->SetSprite(sprite);
        }
    }
    std::string Face() const {
        const auto* face = button ? button->GetComponent<Engine::Image>() : nullptr;
        return face != nullptr ? face->Sprite() : std::string();
    }

protected:
    void OnEnable() override {
        if (auto* b = button.Get())
            token = b->OnDelayedClick().Add([this] { buttonClicked.Invoke(); });
    }
    void OnDisable() override {
        if (auto* b = button.Get())
            b->OnDelayedClick().Remove(token);
        token = 0;
    }

private:
    Engine::Weak<Engine::Text> label;
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Event<> buttonClicked;
    Engine::EventToken token = 0;
};
