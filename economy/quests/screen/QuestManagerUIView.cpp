/*
 * Runs the quests screen's own visuals: the bar of claimed quests, the bounce of its count, the
 * bursts and the way the screen opens. The entries are only stored and handed out here; their
 * content and animations are driven from outside through Entries and EntriesContainers. The bounce
 * has a slot of its own, so a second claim restarts it.
 */
#include "economy/quests/screen/QuestManagerUIView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/quests/screen/QuestEntryUIView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "ui/kit/fill_bars/TextContinuousFillBarUI.h"
#include "ui/shell/CloseButton.h"

void QuestManagerUIView::SetParts(const Parts& parts) {
    // The entries are kept as raw interface pointers, unlike the weak parts below, so they have to
    // live as long as the screen uses them.
    entries.assign(parts.entries.begin(), parts.entries.end());
    containers = parts.containers;
    progressBar = parts.progressBar;
    overallProgressText = parts.overallProgressText;
    closeButton = parts.closeButton;
    animator = parts.animator;
    particleSystems.clear();
    for (Engine::ParticleSystem* system : parts.particleSystems)
        particleSystems.emplace_back(system);
    baseColor = parts.baseColor;
    highlightColor = parts.highlightColor;
}

void QuestManagerUIView::Awake() {
    CloseableUI::Awake();
    progressRoutine.SetRunner(this);
}

void QuestManagerUIView::OnEnable() {
    CloseableUI::OnEnable();
    // A burst left active by an earlier claim is switched off on enabling;
    // PlayCompleteQuestFeedback switches its own back on.
    for (auto& system : particleSystems) {
        if (Engine::ParticleSystem* burst = system.Get())
            burst->GetGameObject()->SetActive(false);
    }
}

void QuestManagerUIView::PlayCompleteQuestFeedback(int index) {
    // The sign is tested before the cast, since -1 as std::size_t would be a huge index. With no
    // bursts set, the call ends here for any index.
    if (index < 0 || static_cast<std::size_t>(index) >= particleSystems.size())
        return;
    if (Engine::ParticleSystem* burst = particleSystems[static_cast<std::size_t>(index)].Get()) {
        burst->GetGameObject()->SetActive(true);
        burst->Play();
    }
}

void QuestManagerUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void QuestManagerUIView::SetQuestsProgress(int current, int goal, bool interpolate) {
    TextContinuousFillBarUI* bar = progressBar.Get();
    if (bar == nullptr)
        return;
    // A claim raises the count by one, so the animation starts at current - 1: with 3 claimed of
    // 10 it runs from 2 to 3.
    if (interpolate)
        bar->AnimatedUpdateSlider(static_cast<float>(current - 1), static_cast<float>(current),
                                  static_cast<float>(goal), PROGRESS_SECONDS);
    else
        bar->UpdateSlider(static_cast<float>(current), static_cast<float>(goal));
}

void QuestManagerUIView::StartBounceRoutine() {
    progressRoutine.Start(Bounce());
}

Engine::Routine QuestManagerUIView::Bounce() {
    const float half = BOUNCE_SECONDS / 2;
    float elapsed = 0;
    while (elapsed < BOUNCE_SECONDS) {
        // The sine covers half a wave: e is 0 at the start, about 0.71 at 0.075 s, 1 at 0.15 s,
        // and falls back towards 0 at 0.3 s. The scale therefore peaks at 1.4 in the middle.
        const float e = std::clamp(std::sin(elapsed / half * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
        const float scale = 1 + (BOUNCE_SCALE - 1) * e;
        if (Engine::Transform* text = overallProgressText.Get())
            text->SetLocalScale({scale, scale, scale});
        if (TextContinuousFillBarUI* bar = progressBar.Get())
            bar->UpdateSliderColor(Engine::Color::Lerp(baseColor, highlightColor, e));
        elapsed += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    // The loop's last frame falls short of the end, so the resting scale and colour are written
    // exactly.
    if (Engine::Transform* text = overallProgressText.Get())
        text->SetLocalScale({1, 1, 1});
    if (TextContinuousFillBarUI* bar = progressBar.Get())
        bar->UpdateSliderColor(baseColor);
}

void QuestManagerUIView::Open(bool animate) {
    Engine::Animator* enter = animator.Get();
    if (animate && enter != nullptr) {
        StartCoroutine(AnimatorExtensions::PlayAndDisable(enter, "Enter"));
        return;
    }
    // Without the animation nothing else moves the screen into place, so it is put at its parent's
    // origin here.
    GetTransform()->SetLocalPosition({0, 0, 0});
    if (enter != nullptr)
        enter->SetEnabled(false);
}

void QuestManagerUIView::SetCloseButtonActive(bool active) {
    if (CloseButton* button = closeButton.Get())
        button->GetGameObject()->SetActive(active);
}
