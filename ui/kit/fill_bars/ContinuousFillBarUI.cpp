/*
 * Routes each change of the fill through UpdateSlider(ratio), which sets the slider, the fill
 * image, the glow and the state look together. Fill animations are routines that call it once per
 * frame, while a bounce touches only the object's scale. A highlighted animation borrows
 * tuning.defaultColor for its fade and restores it from startingDefaultColor, which Awake
 * captures.
 */
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void ContinuousFillBarUI::Awake() {
    animationRoutine.SetRunner(this);
    // Captured once, so an in-progress colour set after this point lasts only until a fill
    // animation finishes and puts this one back.
    startingDefaultColor = tuning.defaultColor;
}

float ContinuousFillBarUI::FrameDelta() const {
    return tuning.useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

// The slider is the one required part: without it this throws, whereas a missing glow or fill
// image is simply skipped.
Engine::Slider& ContinuousFillBarUI::Bar() const {
    Engine::Slider* bar = slider.Get();
    if (!bar)
        throw Quorvane::NullReferenceException("The fill bar " + ToString() + " has no slider.");
    return *bar;
}

void ContinuousFillBarUI::UpdateSlider(float ratio) {
    // 0 / 0 is no ratio at all; such a bar shows empty rather than spreading NaN into the slider.
    if (std::isnan(ratio))
        ratio = 0;
    Engine::Slider& bar = Bar();
    // On a slider from 0 to 1, a ratio of 1.3 sets 1 and a ratio of -0.2 sets 0.
    bar.SetValue(bar.MinValue() + (bar.MaxValue() - bar.MinValue()) * Clamp01(ratio));
    isComplete = ratio >= bar.MaxValue();
    // The engine's slider drives no graphic, so the fill image shows the slider's share itself.
    if (Engine::Image* fill = fillRect.Get())
        fill->SetFillAmount(bar.NormalizedValue());
    if (Engine::Image* shine = glow.Get())
        shine->GetGameObject()->SetActive(isComplete);
    if (isComplete)
        SetAsComplete();
    else
        SetAsInProgress();
}

// A goal of 0 is not rejected: 5 / 0 is infinite and shows a full bar, while 0 / 0 is NaN and
// shows an empty one.
void ContinuousFillBarUI::UpdateSlider(float current, float goal) {
    UpdateSlider(current / goal);
}

void ContinuousFillBarUI::AnimatedUpdateSlider(float ratio, float duration) {
    AnimatedUpdateSlider(ratio, duration, std::function<void()>());
}

void ContinuousFillBarUI::AnimatedUpdateSlider(float ratio, float duration, std::function<void()> callback) {
    animationRoutine.Start(AnimateFill(ratio, duration, std::move(callback)));
}

void ContinuousFillBarUI::AnimatedUpdateSlider(float current, float goal, float duration) {
    AnimatedUpdateSlider(current / goal, duration);
}

void ContinuousFillBarUI::BounceSlider(float duration) {
    animationRoutine.Start(Bounce(duration));
}

Engine::Routine ContinuousFillBarUI::AnimateFill(float ratio, float duration,
                                                 std::function<void()> callback) {
    // Starts from the value the slider holds now, so an animation that replaces another carries on
    // from where that one stopped. From 0.2 to 0.8, half the duration gives 0.5.
    const float start = Bar().Value();
    float elapsed = 0;
    // The comparison includes equality so that a duration of 0 still gets one step; a negative
    // duration gets none and goes straight to the final update.
    while (elapsed <= duration) {
        // A zero-length animation shows its end value in its single step.
        const float progress = duration > 0 ? Clamp01(elapsed / duration) : 1.0f;
        // The colour is set before UpdateSlider because that call is what puts it on the fill,
        // through SetAsInProgress.
        if (tuning.highlightedAnimation)
            tuning.defaultColor = Engine::Color::Lerp(tuning.highlightColor, startingDefaultColor, progress);
        UpdateSlider(start + (ratio - start) * progress);
        elapsed += FrameDelta();
        co_yield nullptr;
    }
    // The loop may end short of the target, so the exact ratio is applied once more, with the
    // normal colour already restored. The callback comes last and finds the bar in its final
    // state.
    tuning.defaultColor = startingDefaultColor;
    UpdateSlider(ratio);
    if (callback)
        callback();
}

// The sine rises to 1 at half the duration and returns to 0 at the end. With a duration of 0.4,
// the scale at 0.1 is about (1.07, 1.28), at 0.2 the full (1.1, 1.4), and at 0.3 about (1.07,
// 1.28) again. A duration of 0 skips the loop, so half is never used as a zero divisor.
Engine::Routine ContinuousFillBarUI::Bounce(float duration) {
    const float half = duration * 0.5f;
    const Engine::Vector3 one{1, 1, 1};
    const Engine::Vector3 peak{1.1f, 1.4f, 1};
    float elapsed = 0;
    while (elapsed < duration) {
        const float swell = Clamp01(std::sin(elapsed / half * std::numbers::pi_v<float> / 2));
        GetTransform()->SetLocalScale(one + (peak - one) * swell);
        elapsed += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    // The last step stops just before the end of the curve, so the resting scale is set exactly.
    GetTransform()->SetLocalScale(one);
}

void ContinuousFillBarUI::UpdateSliderColor(const Engine::Color& color) {
    if (Engine::Image* fill = fillRect.Get())
        fill->SetColor(color);
}

void ContinuousFillBarUI::UpdateGlowColor(const Engine::Color& color) {
    if (Engine::Image* shine = glow.Get())
        shine->SetColor(color);
}

void ContinuousFillBarUI::UpdateSliderSprite(const std::string& sprite) {
    if (Engine::Image* fill = fillRect.Get())
        fill->SetSprite(sprite);
}

// Runs on each update that finds the bar full, not just when the state flips, so under ColorSwap a
// fill colour set by hand is replaced at the next update. An empty sprite override counts as none.
void ContinuousFillBarUI::SetAsComplete() {
    if (!tuning.changeStates)
        return;
    if (tuning.Type == FillBarType::ColorSwap)
        UpdateSliderColor(tuning.completeColor);
    else if (tuning.Type == FillBarType::SpriteSwap)
        UpdateSliderSprite(completeSpriteOverride.empty() ? tuning.progressBarComplete
                                                          : completeSpriteOverride);
}

// Reads tuning.defaultColor afresh on each call, which is how the highlight fade reaches the fill
// under ColorSwap.
void ContinuousFillBarUI::SetAsInProgress() {
    if (!tuning.changeStates)
        return;
    if (tuning.Type == FillBarType::ColorSwap)
        UpdateSliderColor(tuning.defaultColor);
    else if (tuning.Type == FillBarType::SpriteSwap)
        UpdateSliderSprite(defaultSpriteOverride.empty() ? tuning.progressBarDefault : defaultSpriteOverride);
}
