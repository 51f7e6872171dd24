#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUI.h"

/// The reminder opt-in popup: a question with a no and a yes button.
class LocalNotificationsPopup final : public CloseableUI {
public:
    static constexpr const char* UI_ID = "LocalNotificationsPopup";
    static constexpr const char* TITLE_TERM = "Generic/generic_ios_notification_popup_title";
    static constexpr const char* DESCRIPTION_TERM = "Generic/generic_ios_notification_popup_description";

    std::string UIId() const override { return UI_ID; }

    /// Raised by a delayed click of the no button.
    Engine::Event<>& OnNoButtonClicked() { return noClicked; }
    /// Raised by a delayed click of the yes button.
    Engine::Event<>& OnYesButtonClicked() { return yesClicked; }

    /// Activates the popup and plays its "Enter" animation.
    void Open();

    /// Template data.
    void SetParts(Engine::Animator* animatorValue, ButtonBehaviourUI* noButtonValue,
                  ButtonBehaviourUI* yesButtonValue);
    ButtonBehaviourUI* NoButton() const { return noButton.Get(); }
    ButtonBehaviourUI* YesButton() const { return yesButton.Get(); }

protected:
    /// Joins the screen stack, then listens to both buttons.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleNo() { noClicked.Invoke(); }
    void HandleYes() { yesClicked.Invoke(); }

    Engine::Weak<Engine::Animator> animator;
    Engine::Weak<ButtonBehaviourUI> noButton;
    Engine::Weak<ButtonBehaviourUI> yesButton;
    Engine::Event<> noClicked;
    Engine::Event<> yesClicked;
};
