#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

class ButtonBehaviourUI;

/// The two arrows at the top and the bottom of the saga map's screen.
class UpgradeIndicatorUIView : public Engine::Behaviour {
public:
    /// Raised on the top arrow's delayed click.
    Engine::Event<>& OnTopButtonClicked() { return topClicked; }
    /// Raised on the bottom arrow's delayed click.
    Engine::Event<>& OnBottomButtonClicked() { return bottomClicked; }
    /// Scene data.
    void SetButtons(ButtonBehaviourUI* top, ButtonBehaviourUI* bottom);
    ButtonBehaviourUI* TopButton() const { return topButton.Get(); }
    ButtonBehaviourUI* BottomButton() const { return bottomButton.Get(); }

    void Show();
    void Hide();
    void SetTopButtonActive(bool active);
    void SetBottomButtonActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleTop() { topClicked.Invoke(); }
    void HandleBottom() { bottomClicked.Invoke(); }

    Engine::Event<> topClicked;
    Engine::Event<> bottomClicked;
    Engine::Weak<ButtonBehaviourUI> topButton;
    Engine::Weak<ButtonBehaviourUI> bottomButton;
    bool listening = false;
};
