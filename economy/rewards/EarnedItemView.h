#pragma once

#include <cstdint>

#include "economy/rewards/IEarnedItemView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// The full-screen popup of an earned item: the title, the amount line and a large icon over an overlay,
/// opened with "Show" and closed with "Hide" by the close button.
class EarnedItemView final : public CoroutineRunnerOn<Engine::Behaviour>, public IEarnedItemView {
public:
    static constexpr const char* SHOW_STATE = "Show";
    static constexpr const char* HIDE_STATE = "Hide";

    /// Template data, set before the view wakes.
    struct Parts {
        Engine::Text* title = nullptr;
        Engine::Text* description = nullptr;
        Engine::Animator* animator = nullptr;
        Engine::Image* image = nullptr;
        Engine::GameObject* overlay = nullptr;
        ButtonBehaviourUI* closeButton = nullptr;
        Engine::Image* background = nullptr;
    };
    void SetParts(const Parts& value) { parts = value; }
    const Parts& GetParts() const { return parts; }

    Engine::Event<>& OnAnimationComplete() override { return animationComplete; }
    Engine::Event<>& OnClose() override { return close; }
    bool CanClose() const override { return canClose; }
    void SetCanClose(bool value) override { canClose = value; }
    void Show(const IEarnableItem& item) override;
    /// The close button: starts the closing unless the opening is still playing.
    void AnimateClose();
    void SetBackgroundColor(Engine::Color color);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Opening();
    Engine::Routine Hiding();

    Parts parts;
    bool canClose = false;
    bool isAnimating = false;
    // Counts the items shown, so a closing knows when a new item took the popup over.
    std::uint64_t shownCount = 0;
    UniqueCoroutine animationRoutine;
    Engine::Weak<ButtonBehaviourUI> closeButton;
    Engine::EventToken closeToken = 0;
    Engine::Event<> animationComplete;
    Engine::Event<> close;
};
