#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Gradient.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Transform;
}  // namespace Engine
class HeartCooldownUIGlow;
class IFastServiceSettings;

/// A customer group's remaining patience as a heart that empties: fed the ratio of remaining patience
/// to tolerance, coloured by a gradient, with a surplus band above the overflow threshold drawn in the
/// overflow colour. It blinks when patience runs low, dims while the group decides and animates gains
/// of patience with a sweep of the fill. Its routines run on itself.
class HeartCooldownUI final : public CoroutineRunnerBehaviour {
public:
    /// Fill units per second of the increase sweep.
    static constexpr float INCREASING_SPEED = 2.0f;
    static constexpr const char* BLINK_ANIM = "HeartBlinkAnimation";
    static constexpr const char* BOUNCE_ANIM = "HeartBounceAnimation";
    static constexpr const char* BOUNCE_COMPLETE_ANIM = "HeartBounceCompleteAnimation";
    static constexpr const char* RESTORE_ANIM = "HeartRestoreAnimation";
    static constexpr const char* STARS_ANIM = "HeartStarsAnimation";
    /// The template's name among the registered templates.
    static constexpr const char* TEMPLATE_NAME = "HeartCooldownUI";

    /// What the template gives the meter.
    struct Parts {
        Engine::Animation* animations = nullptr;
        Engine::CanvasGroup* canvasGroup = nullptr;
        HeartCooldownUIGlow* glow = nullptr;
        Engine::Image* heart = nullptr;
        Engine::Image* blank = nullptr;
        /// Needs at least three colour keys: keys 1 and 2 follow the low and overflow thresholds.
        Engine::Gradient gradient;
        Engine::Color overflowColor = Engine::Color::White();
        Engine::GameObject* blueHeartShiningEffect = nullptr;
    };

    /// Builds the meter's template content (heart, blank, glow, circle, clips) under `parent`, sized
    /// `size` and centred on it, and wakes it.
    static HeartCooldownUI* Create(Engine::Transform* parent, Engine::Vector2 size = {64, 64});
    /// Registers the meter's template under TEMPLATE_NAME.
    static void RegisterTemplate();

    /// Takes the parts before the meter wakes.
    void SetParts(const Parts& parts);

    /// Takes exactly four thresholds (overflow, middle, low, unused) and the surplus band's width. Any
    /// other count is an InvalidOperationException "Invalid number of thresholds: {0}" that leaves the
    /// previous thresholds.
    void UpdateThresholds(const std::vector<float>& thresholds, float maximumSurplus);
    /// UpdateThresholds with the settings' threshold values and maximum surplus time.
    void UpdateThresholds(IFastServiceSettings& settings);

    /// The last ratio shown.
    float HeartFill() const { return heartFill; }
    /// Shows a ratio of remaining patience.
    void SetHeartFill(float value);
    /// Shows 0.
    void ResetFill() { SetHeartFill(0); }

    /// The dimmed look (while the group decides).
    void SetCanvasGroupStopped();
    void SetCanvasGroupActivated();

    /// Whether the increase sweep runs.
    bool IsIncreasingAnimation() const;
    /// Sweeps the fill towards the ratio `amount`; ignored while a sweep runs.
    void PlayIncreaseAnimation(float amount);
    void PlayCompleteBounceAnimation();
    /// Rewinds the stars clip to its first frame and stops the sweep where it is.
    void ResetCoroutine();

    HeartCooldownUIGlow* Glow() const { return glow.Get(); }
    Engine::Image* Heart() const { return heart.Get(); }
    Engine::Image* Blank() const { return blank.Get(); }
    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    Engine::Animation* Animations() const { return animations.Get(); }
    Engine::GameObject* BlueHeartShiningEffect() const { return blueHeartShiningEffect.Get(); }
    const Engine::Gradient& Gradient() const { return gradient; }
    Engine::Color OverflowColor() const { return overflowColor; }
    float OverflowThreshold() const { return overflowThreshold; }
    float LowThreshold() const { return lowThreshold; }
    float MaximumSurplus() const { return maximumSurplus; }
    bool Stopped() const { return stopped; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine IncreaseRoutine(float amount);
    void UpdateBlink(float value);
    void UpdateCanvasGroup();
    void ApplyCanvasGroup();

    Engine::Weak<Engine::Animation> animations;
    Engine::Weak<Engine::CanvasGroup> canvasGroup;
    Engine::Weak<HeartCooldownUIGlow> glow;
    Engine::Weak<Engine::Image> heart;
    Engine::Weak<Engine::Image> blank;
    Engine::Gradient gradient;
    Engine::Color overflowColor = Engine::Color::White();
    Engine::Weak<Engine::GameObject> blueHeartShiningEffect;
    float overflowThreshold = 1;
    float lowThreshold = 0;
    UniqueCoroutine increaseRoutine;
    bool stopped = false;
    float maximumSurplus = 1;
    float heartFill = 0;
};
