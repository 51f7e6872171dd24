#pragma once

#include <string>

#include "engine/core/Object.h"
#include "monetization/store/purchases/IIAPPurchaseErrorPopupUIView.h"
#include "ui/shell/OverlayedCloseableUI.h"

class ButtonBehaviourUI;
namespace Engine {
class Text;
}

/// The popup that names why a store purchase failed; its one button closes it.
class IAPPurchaseErrorPopupUIView : public OverlayedCloseableUI, public IIAPPurchaseErrorPopupUIView {
public:
    static constexpr const char* UI_ID = "iap_error";
    static constexpr const char* TEMPLATE_PATH = "IAPPurchaseErrorPopupUIView";

    std::string UIId() const override { return UI_ID; }
    void Open() override { OverlayedCloseableUI::Open(); }
    void Setup(const std::string& title, const std::string& description) override;

    /// Template data: the two texts and the button (children of the popup), set before it first opens.
    void SetParts(Engine::Text* title, Engine::Text* description, ButtonBehaviourUI* button);
    Engine::Text* Title() const { return title.Get(); }
    Engine::Text* Description() const { return description.Get(); }
    ButtonBehaviourUI* Button() const { return button.Get(); }

protected:
    /// Joins the tag registry, then closes on the button's delayed click.
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleButton() { Close(); }

    Engine::Weak<Engine::Text> title;
    Engine::Weak<Engine::Text> description;
    Engine::Weak<ButtonBehaviourUI> button;
};
