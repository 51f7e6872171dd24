/*
 * Shows one quest in its entry: setters push text, icon, fill and state into whichever parts are
 * set, and three routines animate the entry. The routines share one slot, so a newly started one
 * replaces the old, which then never reaches its finishing event. The fade-out reports through
 * completionFinished, the slide and the arrival through coroutineFinished, each after the final
 * pose is written. SetParts has to run before Awake, which subscribes only to a claim button that
 * is already set.
 */
#include "economy/quests/screen/QuestEntryUIView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/fill_bars/TextContinuousFillBarUI.h"

namespace {
/// The entries' easing: a quarter sine, clamped to [0, 1].
float Ease(float t) {
    // Ease(0.5) is about 0.71, so a move covers most of its way in the first half. The clamp is on
    // the result: past t = 1 the sine falls again, so callers keep t at 1 or below.
    return std::clamp(std::sin(t * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
}

Engine::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}
}  // namespace

void QuestEntryUIView::SetParts(const Parts& parts) {
    selectedState = parts.selectedState;
    deselectedState = parts.deselectedState;
    icon = parts.icon;
    description = parts.description;
    claimButton = parts.claimButton;
    fillBar = parts.fillBar;
    rewardText = parts.rewardText;
    canvasGroup = parts.canvasGroup;
    descriptionColor = parts.descriptionColor;
    completedDescriptionColor = parts.completedDescriptionColor;
}

void QuestEntryUIView::Awake() {
    CoroutineRunnerBehaviour::Awake();
    effectsRoutine.SetRunner(this);
    if (ButtonBehaviourUI* button = claimButton.Get())
        button->OnDelayedClick().Add(this, &QuestEntryUIView::HandleClick);
}

void QuestEntryUIView::OnDestroy() {
    if (ButtonBehaviourUI* button = claimButton.Get())
        button->OnDelayedClick().Remove(this, &QuestEntryUIView::HandleClick);
    CoroutineRunnerBehaviour::OnDestroy();
}

Engine::Vector3 QuestEntryUIView::ClaimButtonPosition() const {
    ButtonBehaviourUI* button = claimButton.Get();
    // Without a claim button the entry's own position stands in, so a caller gets a usable point
    // either way.
    return button != nullptr ? button->GetTransform()->Position() : GetTransform()->Position();
}

void QuestEntryUIView::SetDescription(const std::string& text) {
    if (Engine::Text* field = description.Get())
        field->SetText(text);
}

void QuestEntryUIView::SetFill(float current, float goal) {
    if (TextContinuousFillBarUI* bar = fillBar.Get())
        bar->UpdateSlider(current, goal);
}

void QuestEntryUIView::SetIcon(const std::string& sprite) {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(sprite);
}

void QuestEntryUIView::SetCompleted(bool value) {
    completed = value;
    if (Engine::GameObject* state = selectedState.Get())
        state->SetActive(value);
    if (Engine::GameObject* state = deselectedState.Get())
        state->SetActive(!value);
    if (Engine::Text* field = description.Get())
        field->SetColor(value ? completedDescriptionColor : descriptionColor);
}

void QuestEntryUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void QuestEntryUIView::SetRewardText(const std::string& text) {
    if (Engine::Text* field = rewardText.Get())
        field->SetText(text);
}

void QuestEntryUIView::SetPosition(Engine::Vector3 container) {
    GetTransform()->SetLocalPosition(container);
}

void QuestEntryUIView::SetInteractable(bool interactable) {
    if (ButtonBehaviourUI* button = claimButton.Get())
        button->SetInteractable(interactable);
}

void QuestEntryUIView::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(alpha);
}

void QuestEntryUIView::ResetView() {
    // Stopping comes first, or a running routine would overwrite the scale and alpha on its next
    // frame. The position is left alone, so callers place the entry themselves.
    effectsRoutine.Stop();
    GetTransform()->SetLocalScale(Uniform(1));
    SetAlpha(1);
}

void QuestEntryUIView::RemoveEntryAnimation(Engine::Vector3 lastContainer) {
    effectsRoutine.Start(FadeOut(lastContainer));
}

void QuestEntryUIView::MoveToContainer(Engine::Vector3 destination) {
    effectsRoutine.Start(Slide(destination));
}

void QuestEntryUIView::PlayReceivedQuestAnimation() {
    effectsRoutine.Start(Arrive());
}

Engine::Routine QuestEntryUIView::FadeOut(Engine::Vector3 lastContainer) {
    float elapsed = 0;
    while (elapsed < ANIMATION_SECONDS) {
        const float t = std::clamp(elapsed / ANIMATION_SECONDS, 0.0f, 1.0f);
        // Halfway, at 0.1 s, t is 0.5: the scale is 1 + 0.4 * 0.5 = 1.2, and the eased alpha is
        // about 1 - 0.71 = 0.29.
        GetTransform()->SetLocalScale(Uniform(1 + (REMOVED_SCALE - 1) * t));
        SetAlpha(1 - Ease(t));
        elapsed += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    // The loop can end before the alpha reaches 0, so scale 0 is what hides the entry before it
    // jumps to the last slot.
    GetTransform()->SetLocalScale(Uniform(0));
    GetTransform()->SetLocalPosition(lastContainer);
    completionFinished.Invoke();
}

Engine::Routine QuestEntryUIView::Slide(Engine::Vector3 destination) {
    // The start is read once, so each frame interpolates between two fixed ends instead of adding
    // to the last position.
    const Engine::Vector3 start = GetTransform()->LocalPosition();
    float elapsed = 0;
    while (elapsed < ANIMATION_SECONDS) {
        GetTransform()->SetLocalPosition(start + (destination - start) * Ease(elapsed / ANIMATION_SECONDS));
        elapsed += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    GetTransform()->SetLocalPosition(destination);
    coroutineFinished.Invoke();
}

Engine::Routine QuestEntryUIView::Arrive() {
    float elapsed = 0;
    while (elapsed < ANIMATION_SECONDS) {
        // Only the scale is animated. After a fade-out the alpha is still low, so ResetView has to
        // run before an arrival.
        GetTransform()->SetLocalScale(Uniform(Ease(elapsed / ANIMATION_SECONDS)));
        elapsed += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    GetTransform()->SetLocalScale(Uniform(1));
    coroutineFinished.Invoke();
}
