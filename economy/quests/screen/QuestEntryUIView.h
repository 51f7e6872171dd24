/*
 * Declares the view behind IQuestEntryUIView, which hides the engine's widgets behind plain
 * setters and three events. Parts hands over raw pointers, and the view keeps them as weak
 * references, so a part that was not set is skipped by its setter.
 */
#pragma once

#include <string>

#include "economy/quests/screen/IQuestEntryUIView.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ButtonBehaviourUI;
class TextContinuousFillBarUI;

/// An entry of the quests screen. Its three animations run on the entry itself, in unscaled time, each
/// replacing the one running: a 0.2 s fade-out that grows to 1.4 and ends at scale 0 at the last slot,
/// a 0.2 s eased slide, and a 0.2 s eased arrival from scale 0.
class QuestEntryUIView final : public CoroutineRunnerBehaviour, public IQuestEntryUIView {
public:
    // Shared by the three routines, so the slides and the arrival started together after a claim
    // also last equally long.
    static constexpr float ANIMATION_SECONDS = 0.2f;
    // The scale the fade-out heads for before the entry is hidden; halfway through it has reached
    // 1.2.
    static constexpr float REMOVED_SCALE = 1.4f;

    /// Template data: every part is optional.
    struct Parts {
        // Active while the quest is completed; deselectedState is active the rest of the time.
        Engine::GameObject* selectedState = nullptr;
        Engine::GameObject* deselectedState = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* description = nullptr;
        ButtonBehaviourUI* claimButton = nullptr;
        TextContinuousFillBarUI* fillBar = nullptr;
        Engine::Text* rewardText = nullptr;
        Engine::CanvasGroup* canvasGroup = nullptr;
        // SetCompleted picks between the two colours, so the description is not tinted before its
        // first call.
        Engine::Color descriptionColor{0.25f, 0.2f, 0.2f, 1};
        Engine::Color completedDescriptionColor{0.1f, 0.5f, 0.1f, 1};
    };
    void SetParts(const Parts& parts);

    // Answers from the value last given to SetCompleted; the view does not ask the quest itself.
    bool Completed() const override { return completed; }
    Engine::Vector3 ClaimButtonPosition() const override;
    Engine::Event<>& OnClick() override { return click; }
    Engine::Event<>& OnCoroutineFinished() override { return coroutineFinished; }
    Engine::Event<>& OnCompletionFinished() override { return completionFinished; }
    void SetDescription(const std::string& text) override;
    void SetFill(float current, float goal) override;
    void SetIcon(const std::string& sprite) override;
    void SetCompleted(bool value) override;
    void SetActive(bool active) override;
    void SetRewardText(const std::string& text) override;
    void SetPosition(Engine::Vector3 container) override;
    void RemoveEntryAnimation(Engine::Vector3 lastContainer) override;
    void MoveToContainer(Engine::Vector3 destination) override;
    void PlayReceivedQuestAnimation() override;
    void ResetView() override;
    void SetInteractable(bool interactable) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine FadeOut(Engine::Vector3 lastContainer);
    Engine::Routine Slide(Engine::Vector3 destination);
    Engine::Routine Arrive();
    void HandleClick() { click.Invoke(); }
    void SetAlpha(float alpha);

    Engine::Weak<Engine::GameObject> selectedState;
    Engine::Weak<Engine::GameObject> deselectedState;
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Text> description;
    Engine::Weak<ButtonBehaviourUI> claimButton;
    Engine::Weak<TextContinuousFillBarUI> fillBar;
    Engine::Weak<Engine::Text> rewardText;
    Engine::Weak<Engine::CanvasGroup> canvasGroup;
    Engine::Color descriptionColor;
    Engine::Color completedDescriptionColor;
    bool completed = false;
    // One slot for all three animations, which keeps two routines from writing the scale or
    // position against each other.
    UniqueCoroutine effectsRoutine;
    Engine::Event<> click;
    // Raised when a slide or an arrival runs to its end, but not when it is stopped or replaced.
    Engine::Event<> coroutineFinished;
    // Raised by the fade-out alone, so a listener can tell when the slot is free for the entries
    // below.
    Engine::Event<> completionFinished;
};
