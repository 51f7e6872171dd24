#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/OverlayedCloseableUI.h"

/// A question with a cancel and a confirm button.
class ConfirmationPopup : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "generic_confirmation";
    std::string UIId() const override { return UI_ID; }

    /// Raised when the player cancels (the cancel or the close button).
    Engine::Event<>& OnCancel() { return cancel; }
    /// Raised when the player confirms.
    Engine::Event<>& OnConfirm() { return confirm; }
    Engine::Text* Title() const { return title.Get(); }
    Engine::Text* Body() const { return body.Get(); }
    /// Whether closing destroys the popup (else it is only hidden and can be set up again).
    bool DestroyOnClose() const { return destroyOnClose; }
    void SetDestroyOnClose(bool value) { destroyOnClose = value; }

    /// Sets the texts, makes the two callbacks the only listeners and labels the buttons; does not
    /// open the popup.
    void Setup(const std::string& titleText, const std::string& bodyText, std::function<void()> onCancel,
               std::function<void()> onConfirm, const std::string& cancelText,
               const std::string& confirmText);
    /// Raises OnConfirm, then closes through the stack.
    void Confirm();
    /// Raises OnCancel, then closes through the stack.
    void Cancel();
    /// The base close, then the popup's destruction when DestroyOnClose.
    void OnClosed() override;

    using OverlayedCloseableUI::Open;

    /// Template data: the texts and buttons; the close button is optional.
    void SetParts(Engine::Text* titleText, Engine::Text* bodyText, ButtonBehaviourUI* cancelButtonValue,
                  ButtonBehaviourUI* confirmButtonValue, ButtonBehaviourUI* closeButtonValue);

protected:
    /// Joins the tag registry, then binds Cancel and Confirm to the buttons' delayed clicks.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<> cancel;
    Engine::Event<> confirm;
    Engine::Weak<Engine::Text> title;
    Engine::Weak<Engine::Text> body;
    Engine::Weak<ButtonBehaviourUI> cancelButton;
    Engine::Weak<ButtonBehaviourUI> confirmButton;
    Engine::Weak<ButtonBehaviourUI> closeButton;
    bool destroyOnClose = true;
};
