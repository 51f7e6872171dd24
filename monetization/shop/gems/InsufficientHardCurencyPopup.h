#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/shell/CloseableUI.h"

/// The popup of a gem payment that fell short: how many gems are missing, and a button that leads on
/// to the shop.
class InsufficientHardCurencyPopup final : public CloseableUI {
public:
    static constexpr const char* UI_ID = "NotEnoughHCPopup";
    static constexpr const char* TEMPLATE_PATH = "NotEnoughHCPopup";
    static constexpr const char* ENTER_STATE = "Enter";
    /// The description's parameter holding the missing gems.
    static constexpr const char* REQUIRED_GEMS_PARAMETER = "RG";

    /// Template data, set before the popup first opens.
    struct Parts {
        Engine::Animator* animator = nullptr;
        LocalizationParamsManager* parameters = nullptr;
        ButtonBehaviourUI* cancelButton = nullptr;
        ButtonBehaviourUI* confirmButton = nullptr;
    };
    void SetParts(const Parts& value);

    std::string UIId() const override { return UI_ID; }
    /// The player chose to go to the shop; raised after the popup closed.
    Engine::Event<>& OnConfirm() { return confirm; }
    /// Shows the missing gems and opens on top of its siblings with its "Enter" clip.
    void Open(int requiredGems);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCancel() { Close(); }
    void HandleConfirm();

    Engine::Weak<Engine::Animator> animator;
    Engine::Weak<LocalizationParamsManager> parameters;
    Engine::Weak<ButtonBehaviourUI> cancelButton;
    Engine::Weak<ButtonBehaviourUI> confirmButton;
    Engine::Event<> confirm;
};
