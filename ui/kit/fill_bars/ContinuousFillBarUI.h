#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/kit/fill_bars/FillBarType.h"

/// A progress bar: a slider whose fill is set at once or animated to a new ratio, that shows a
/// "complete" look (glow, fill sprite or fill colour) when full, and that can bounce for attention.
///
/// The bar hosts its own routines, so they end when its object is switched off. A fill animation and a
/// bounce share one routine slot: starting either stops the other where it stands.
class ContinuousFillBarUI : public CoroutineRunnerBehaviour {
public:
    /// Template data of a bar; set it before the bar's object is first switched on.
    struct Tuning {
        FillBarType Type{};
        /// Fill colours in progress and when complete (ColorSwap).
        Engine::Color defaultColor = Engine::Color::White();
        Engine::Color completeColor = Engine::Color::White();
        /// Start colour of a highlighted fill animation.
        Engine::Color highlightColor = Engine::Color::White();
        /// Fill sprites in progress and when complete (SpriteSwap).
        std::string progressBarDefault;
        std::string progressBarComplete;
        /// When false the fill keeps its look in both states (the glow still follows completion).
        bool changeStates = true;
        /// Fill animations advance with real time instead of game time.
        bool useUnscaledTime = false;
        /// Fill animations fade the in-progress colour from the highlight colour back to the default.
        bool highlightedAnimation = false;
    };

    /// Sets the bar at once to the ratio (clamped to the slider's range) and applies the state look;
    /// the bar is complete when the ratio reaches the slider's maximum.
    void UpdateSlider(float ratio);
    /// Sets the bar to current / goal.
    virtual void UpdateSlider(float current, float goal);
    /// Animates the bar to the ratio over the duration.
    void AnimatedUpdateSlider(float ratio, float duration);
    /// Animates the bar to the ratio over the duration, replacing a running fill animation or bounce;
    /// the callback runs after the final update. A stopped animation never calls back.
    void AnimatedUpdateSlider(float ratio, float duration, std::function<void()> callback);
    /// Animates the bar to current / goal over the duration.
    virtual void AnimatedUpdateSlider(float current, float goal, float duration);
    /// Swells the bar and lets it settle back over the duration of real time, replacing a running fill
    /// animation.
    void BounceSlider(float duration);

    /// Sets the fill colour at once.
    void UpdateSliderColor(const Engine::Color& color);
    /// Sets the glow's colour.
    void UpdateGlowColor(const Engine::Color& color);
    /// Sets the fill sprite at once.
    void UpdateSliderSprite(const std::string& sprite);
    /// Replaces the in-progress sprite from the next state change on.
    void OverrideDefaultSprite(const std::string& sprite) { defaultSpriteOverride = sprite; }
    /// Replaces the complete sprite from the next state change on.
    void OverrideCompleteSprite(const std::string& sprite) { completeSpriteOverride = sprite; }
    /// Replaces the in-progress colour until the end of the next fill animation.
    void OverrideDefaultColor(const Engine::Color& color) { tuning.defaultColor = color; }

    /// Applies the complete look.
    virtual void SetAsComplete();
    /// Applies the in-progress look.
    virtual void SetAsInProgress();

    Engine::Color DefaultColor() const { return tuning.defaultColor; }
    Engine::Color CompleteColor() const { return tuning.completeColor; }
    bool UseUnscaledTime() const { return tuning.useUnscaledTime; }

    /// Template data: the slider, the optional glow and the fill image.
    void SetSlider(Engine::Slider* value) { slider = value; }
    void SetGlow(Engine::Image* value) { glow = value; }
    void SetFillRect(Engine::Image* value) { fillRect = value; }
    Tuning& GetTuning() { return tuning; }

protected:
    /// Binds the routine slot to the bar and keeps the template's in-progress colour.
    void Awake() override;
    /// The seconds the last frame lasted, in real or game time as the bar is tuned.
    float FrameDelta() const;

private:
    Engine::Slider& Bar() const;
    Engine::Routine AnimateFill(float ratio, float duration, std::function<void()> callback);
    Engine::Routine Bounce(float duration);

    Engine::Weak<Engine::Slider> slider;
    Engine::Weak<Engine::Image> glow;
    Engine::Weak<Engine::Image> fillRect;
    Tuning tuning;
    UniqueCoroutine animationRoutine;
    bool isComplete = false;
    std::string defaultSpriteOverride;
    std::string completeSpriteOverride;
    Engine::Color startingDefaultColor = Engine::Color::White();
};
