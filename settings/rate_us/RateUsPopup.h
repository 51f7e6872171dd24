#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "settings/rate_us/RateUsPopupType.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUI.h"

/// The rate-us popup: one of three questions with a no and a yes button, coloured by the question.
class RateUsPopup final : public CloseableUI {
public:
    static constexpr const char* UI_ID = "RateUsPopup";
    static constexpr const char* BLUE_BUTTON = "ButtonBlue";
    static constexpr const char* RED_BUTTON = "ButtonRed";
    static constexpr const char* GREEN_BUTTON = "ButtonGreen";

    struct Parts {
        Engine::Animator* animator = nullptr;
        Engine::GameObject* enjoyingCanvas = nullptr;
        Engine::GameObject* feedbackCanvas = nullptr;
        Engine::GameObject* reviewCanvas = nullptr;
        ButtonBehaviourUI* noButton = nullptr;
        ButtonBehaviourUI* yesButton = nullptr;
    };

    std::string UIId() const override { return UI_ID; }

    Engine::Event<>& OnNoButtonClicked() { return noClicked; }
    Engine::Event<>& OnYesButtonClicked() { return yesClicked; }

    /// Shows the question: its body section alone, the buttons blue for Enjoying and red (no) and
    /// green (yes) otherwise; activates the popup and replays its "Enter" animation.
    void Open(RateUsPopupType type);

    ButtonBehaviourUI* NoButton() const { return noButton.Get(); }
    ButtonBehaviourUI* YesButton() const { return yesButton.Get(); }
    /// The body section of the question, for tests and templates.
    Engine::GameObject* Canvas(RateUsPopupType type) const;

    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleNo() { noClicked.Invoke(); }
    void HandleYes() { yesClicked.Invoke(); }
    static void SetSprite(ButtonBehaviourUI* button, const char* sprite);

    Engine::Weak<Engine::Animator> animator;
    Engine::Weak<Engine::GameObject> enjoyingCanvas;
    Engine::Weak<Engine::GameObject> feedbackCanvas;
    Engine::Weak<Engine::GameObject> reviewCanvas;
    Engine::Weak<ButtonBehaviourUI> noButton;
    Engine::Weak<ButtonBehaviourUI> yesButton;
    Engine::Event<> noClicked;
    Engine::Event<> yesClicked;
};
