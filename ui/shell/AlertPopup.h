#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/OverlayedCloseableUI.h"

/// A message with one confirm button; it can hold the back key off while it is open.
class AlertPopup : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "generic_alert";
    std::string UIId() const override { return UI_ID; }

    /// Raised when the player confirms.
    Engine::Event<>& OnConfirm() { return confirm; }
    Engine::Text* Title() const { return title.Get(); }
    Engine::Text* Body() const { return body.Get(); }
    /// Whether closing destroys the popup (else it is only hidden and can be set up again).
    bool DestroyOnClose() const { return destroyOnClose; }
    void SetDestroyOnClose(bool value) { destroyOnClose = value; }

    /// Sets the texts, makes `onConfirm` the only confirm listener, labels the confirm button and
    /// opens the popup; with `disableBackButton` the back key stays off until the popup closes.
    void Setup(const std::string& titleText, const std::string& bodyText, std::function<void()> onConfirm,
               const std::string& confirmText, bool disableBackButton);
    /// Raises OnConfirm, then closes through the stack.
    void Confirm();
    /// The base close, then the back key on again (when Setup switched it off), then the popup's
    /// destruction (when DestroyOnClose).
    void OnClosed() override;

    using OverlayedCloseableUI::Open;

    /// Template data: the two texts and the confirm button.
    void SetParts(Engine::Text* titleText, Engine::Text* bodyText, Engine::Button* confirmButtonValue);

protected:
    /// Joins the tag registry, then binds Confirm to the confirm button.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<> confirm;
    Engine::Weak<Engine::Text> title;
    Engine::Weak<Engine::Text> body;
    Engine::Weak<Engine::Button> confirmButton;
    Engine::EventToken confirmToken = 0;
    bool destroyOnClose = true;
    bool disableBackButton = false;
};
