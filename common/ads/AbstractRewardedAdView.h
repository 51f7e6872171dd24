#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/localization/TextLocalizer.h"

/// The ad button of a placement: shown or hidden with its offer, pressable while the ad can be watched
/// and the placement allows it, labelled with the placement's term.
class AbstractRewardedAdView : public Engine::Behaviour {
public:
    /// Template data: the button and its label; the label's term is the default term.
    void SetButtonParts(ButtonBehaviourUI* button, TextLocalizer* buttonLocalization);
    /// Raised by a delayed click of the button while the view is enabled.
    Engine::Event<>& OnButtonClicked() { return buttonClicked; }
    ButtonBehaviourUI* Button() const { return button.Get(); }
    const std::string& DefaultButtonTerm() const { return defaultButtonTerm; }

    /// Activates the view's object.
    void Show();
    /// Deactivates the view's object.
    void Hide();
    /// Whether the placement allows a press; the button's state follows at once.
    void SetButtonAvailable(bool isAvailable);
    /// The button takes presses when interactable and available.
    void SetButtonInteraction(bool interactable);
    /// Sets the label's term.
    void SetButtonLocalization(const std::string& term);
    void SetButtonLocalizationToDefault() { SetButtonLocalization(defaultButtonTerm); }
    /// The view's answer to a paid reward; nothing here.
    virtual void ApplyReward() {}

protected:
    void Awake() override;
    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }

private:
    void Listen();
    void StopListening();
    void HandleDelayedClick() { buttonClicked.Invoke(); }

    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<TextLocalizer> buttonLocalization;
    std::string defaultButtonTerm;
    bool isButtonAvailable = false;
    bool listening = false;
    Engine::Event<> buttonClicked;
};
