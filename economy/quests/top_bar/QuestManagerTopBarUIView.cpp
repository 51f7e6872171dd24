/*
 * Drives the widget's scene parts: progress goes to the fill bar, button clicks are re-raised as
 * the view's own event, and a coroutine animates the bounce. SetParts must come before Awake,
 * which hooks the button only if it is already there. Parts are held weakly and checked at each
 * use.
 */
#include "economy/quests/top_bar/QuestManagerTopBarUIView.h"

#include <algorithm>

#include "economy/quests/top_bar/QuestEntryTopBarUIView.h"
#include "engine/core/Time.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"

void QuestManagerTopBarUIView::SetParts(const Parts& parts) {
    // Each pointer converts to its interface, which needs the full slot view type included above.
    entries.assign(parts.entries.begin(), parts.entries.end());
    progressBar = parts.progressBar;
    interactButton = parts.interactButton;
    particlesPivot = parts.particlesPivot;
    progressContainer = parts.progressContainer;
    defaultColor = parts.defaultColor;
    highlightColor = parts.highlightColor;
    rescaleValue = parts.rescaleValue;
}

void QuestManagerTopBarUIView::Awake() {
    // The routine needs its runner before the first BounceAnimation.
    bounceRoutine.SetRunner(this);
    if (ButtonBehaviourUI* button = interactButton.Get())
        button->OnDelayedClick().Add(this, &QuestManagerTopBarUIView::HandleClick);
}

void QuestManagerTopBarUIView::OnDestroy() {
    if (ButtonBehaviourUI* button = interactButton.Get())
        button->OnDelayedClick().Remove(this, &QuestManagerTopBarUIView::HandleClick);
}

// Falls back to the widget's own transform, so particles still have a target without a pivot.
Engine::Transform* QuestManagerTopBarUIView::ParticlesPivot() const {
    Engine::Transform* pivot = particlesPivot.Get();
    return pivot != nullptr ? pivot : GetTransform();
}

void QuestManagerTopBarUIView::SetQuestsProgress(int current, int goal) {
    if (ContinuousFillBarUI* bar = progressBar.Get())
        bar->UpdateSlider(static_cast<float>(current), static_cast<float>(goal));
}

void QuestManagerTopBarUIView::BounceAnimation() {
    bounceRoutine.Start(Bounce());
}

void QuestManagerTopBarUIView::EnableInteractButton(bool enabled) {
    if (ButtonBehaviourUI* button = interactButton.Get())
        button->SetInteractable(enabled);
}

// Returns to scale 1 and the default colour, the state a bounce starts from and ends in.
void QuestManagerTopBarUIView::ResetState() {
    if (Engine::Transform* container = progressContainer.Get())
        container->SetLocalScale({1, 1, 1});
    if (ContinuousFillBarUI* bar = progressBar.Get())
        bar->UpdateSliderColor(defaultColor);
}

Engine::Routine QuestManagerTopBarUIView::Bounce() {
    ResetState();
    float elapsed = 0;
    while (elapsed < BOUNCE_SECONDS) {
        // The factor 4 is 1 / BOUNCE_SECONDS, so t runs from 0 towards 1; change both together. At
        // 0.125 s t is 0.5, and a rescaleValue of 1.2 gives a scale of 1.1.
        const float t = 4 * elapsed;
        if (ContinuousFillBarUI* bar = progressBar.Get())
            bar->UpdateSliderColor(Engine::Color::Lerp(defaultColor, highlightColor, t));
        const float scale = 1 + (rescaleValue - 1) * std::min(1.0f, t);
        if (Engine::Transform* container = progressContainer.Get())
            container->SetLocalScale({scale, scale, scale});
        elapsed += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    // The loop ends near full swell, so this is the snap back.
    ResetState();
}
