#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/OverlayedCloseableUI.h"

/// The confirmation of a choice on the conflict screen: a description, a confirm and a cancel button.
class CloudSaveConfirmationUIView final : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "cloud_save_confirmation";
    std::string UIId() const override { return UI_ID; }
    bool EnableOverlayClose() const override { return false; }

    /// Writes the description and keeps the callbacks of the two buttons.
    void Setup(const std::string& description, std::function<void()> confirm, std::function<void()> cancel);
    std::string Description() const;
    ButtonBehaviourUI* ConfirmButton() const { return confirmButton.Get(); }
    ButtonBehaviourUI* CancelButton() const { return cancelButton.Get(); }
    /// Template data; listens to both buttons.
    void SetParts(Engine::Text* description, ButtonBehaviourUI* confirm, ButtonBehaviourUI* cancel);

protected:
    void OnDestroy() override;

private:
    Engine::Weak<Engine::Text> descriptionText;
    Engine::Weak<ButtonBehaviourUI> confirmButton;
    Engine::Weak<ButtonBehaviourUI> cancelButton;
    std::function<void()> confirmCallback;
    std::function<void()> cancelCallback;
    Engine::EventToken confirmToken = 0;
    Engine::EventToken cancelToken = 0;
};
