#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "monetization/consent/IAppTrackingTransparencyView.h"
#include "ui/shell/CloseableUI.h"

namespace Engine {
class Text;
}
class ButtonBehaviourUI;

/// The tracking-consent pre-prompt: a description and one button that goes on to the system's request.
class AppTrackingTransparencyView final : public CloseableUI,
                                          public Quorvane::ATT::IAppTrackingTransparencyView {
public:
    static constexpr const char* UI_ID = "ios_att";
    static constexpr const char* TEMPLATE_PATH = "AppTrackingTransparencyUIView";

    std::string UIId() const override { return UI_ID; }

    Engine::Event<>& OnClose() override { return CloseableUI::OnClose(); }
    /// Raised by the button's delayed click.
    Engine::Event<>& OnClick() override { return click; }
    void SetActive(bool active) override { CloseableUI::SetActive(active); }
    void SetText(const std::string& text) override;
    void Close() override { CloseableUI::Close(); }
    /// Nothing to release: the popup goes with its scene.
    void Dispose() override {}

    /// Template data: the description field and the button (children of the popup).
    void SetParts(Engine::Text* description, ButtonBehaviourUI* button);
    Engine::Text* Description() const { return description.Get(); }
    ButtonBehaviourUI* Button() const { return button.Get(); }

protected:
    /// Joins the tag registry, then routes the button's delayed click to OnClick.
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleClick() { click.Invoke(); }

    Engine::Event<> click;
    Engine::Weak<Engine::Text> description;
    Engine::Weak<ButtonBehaviourUI> button;
};
