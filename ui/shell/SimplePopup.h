#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/shell/OverlayedCloseableUI.h"

/// A plain message; it runs its callback as it closes and is destroyed after every close.
class SimplePopup : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "generic_popup";
    std::string UIId() const override { return UI_ID; }

    Engine::Text* Title() const { return title.Get(); }
    Engine::Text* Body() const { return body.Get(); }

    /// Sets the texts and keeps the callback; does not open the popup.
    void Setup(const std::string& titleText, const std::string& bodyText,
               std::function<void()> onCloseCallback);
    void Close() override;
    /// Runs the callback while the popup still shows, then the base close, then destroys the popup.
    void OnClosed() override;

    using OverlayedCloseableUI::Open;

    /// Template data: the two texts.
    void SetParts(Engine::Text* titleText, Engine::Text* bodyText);

private:
    Engine::Weak<Engine::Text> title;
    Engine::Weak<Engine::Text> body;
    std::function<void()> onClose;
};
