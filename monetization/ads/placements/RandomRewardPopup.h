#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "ui/shell/CloseableUI.h"

/// The random gift's popup in the persistent interface.
class RandomRewardPopup final : public CloseableUI {
public:
    static constexpr const char* UI_ID = "RandomRewardPopup";
    static constexpr const char* ENTER_STATE = "Enter";

    std::string UIId() const override { return UI_ID; }
    /// Template data.
    void SetAnimator(Engine::Animator* value) { animator = value; }
    /// Activates the popup and plays its "Enter" state, then disables the animator.
    void Open();

private:
    Engine::Weak<Engine::Animator> animator;
};
