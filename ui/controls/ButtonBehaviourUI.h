#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/controls/IInteractable.h"

/// Which feedback a button click plays before its delayed click.
enum class ButtonFeedbackOptions { None = 0, Sound = 1, Visual = 2, All = 3 };

/// The game's screen button: a click plays the chosen feedback and only then raises OnDelayedClick,
/// which is what screens listen to. Switching it off can dim its children and show an overlay.
class ButtonBehaviourUI : public Engine::Button, public IInteractable {
public:
    static constexpr float DISABLED_ALPHA = 0.66f;

    /// Raised after the click feedback finished (at once for a button on an inactive object).
    Engine::Event<>& OnDelayedClick() { return delayedClick; }

    bool Interactable() const override { return Engine::Selectable::Interactable(); }
    /// Sets the flag; with SetAlpha every canvas group on the button and below (hidden ones too)
    /// takes alpha 1 or CustomAlpha; the not-interactable overlay shows exactly while it is off.
    void SetInteractable(bool value) override;

    ButtonFeedbackOptions FeedbackOptions() const { return feedbackOptions; }
    void SetFeedbackOptions(ButtonFeedbackOptions value) { feedbackOptions = value; }
    Engine::GameObject* NotInteractableOverlay() const { return notInteractableOverlay.Get(); }
    void SetNotInteractableOverlay(Engine::GameObject* value) { notInteractableOverlay = value; }
    Engine::Animator* GetAnimator() const { return animator.Get(); }
    void SetAnimator(Engine::Animator* value) { animator = value; }

    /// Plays the feedback on the button, then raises OnDelayedClick; without feedback when the
    /// button's object is inactive.
    void DelayedClick();

    /// Whether switching interactability also fades the children.
    bool SetAlpha = false;
    /// The children's alpha while not interactable.
    float CustomAlpha = DISABLED_ALPHA;

protected:
    void Awake() override;

private:
    Engine::Routine DelayedClickRoutine();

    Engine::Event<> delayedClick;
    ButtonFeedbackOptions feedbackOptions = ButtonFeedbackOptions::Sound;
    Engine::Weak<Engine::GameObject> notInteractableOverlay;
    Engine::Weak<Engine::Animator> animator;
};
