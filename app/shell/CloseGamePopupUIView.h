#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/shell/OverlayedCloseableUI.h"

class ButtonBehaviourUI;

/// The popup that asks, when the back key finds no screen open, whether to leave the game.
class CloseGamePopupUIView : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "close_game";

    std::string UIId() const override { return UI_ID; }

    /// Raised by the accept button's delayed click.
    Engine::Event<>& OnAcceptClick() { return acceptClick; }
    /// Raised by the reject button's delayed click.
    Engine::Event<>& OnRejectClick() { return rejectClick; }

    /// Template data: the two buttons (children of the popup). Set before the popup first opens.
    void SetButtons(ButtonBehaviourUI* accept, ButtonBehaviourUI* reject);
    ButtonBehaviourUI* AcceptButton() const { return acceptButton.Get(); }
    ButtonBehaviourUI* RejectButton() const { return rejectButton.Get(); }

protected:
    /// Joins the tag registry, then routes each button's delayed click to its event.
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleAccept() { acceptClick.Invoke(); }
    void HandleReject() { rejectClick.Invoke(); }

    Engine::Event<> acceptClick;
    Engine::Event<> rejectClick;
    Engine::Weak<ButtonBehaviourUI> acceptButton;
    Engine::Weak<ButtonBehaviourUI> rejectButton;
};
