/*
 * Declares the widget that shows progress and reports input through two events, without reading
 * any model itself. The scene hands over the parts, Awake subscribes to them, and callers then
 * drive the display through the interface.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "world/restaurants/IRestaurantManagerUIView.h"

class AnimatedGoalIconUI;
class ButtonBehaviourUI;
class ContinuousFillBarUI;
class TextLocalizer;
namespace Engine {
class Animation;
class Image;
}  // namespace Engine

/// The progress widget as a scene component of the saga map's screen.
class RestaurantManagerUIView : public Engine::Behaviour, public IRestaurantManagerUIView {
public:
    /// Length of every bar animation, in seconds.
    static constexpr float SLIDER_UPDATE_DURATION = 0.4f;

    /// The parts the scene wires up.
    struct References {
        TextLocalizer* restaurantName = nullptr;
        // Filled from index 0 upwards, so the order here is the order on screen logic. Entries are
        // used without a null check, unlike the single parts.
        std::vector<AnimatedGoalIconUI*> stars;
        Engine::Image* restaurantIcon = nullptr;
        Engine::Animation* iconBounceAnimation = nullptr;
        ContinuousFillBarUI* fillBarUI = nullptr;
        ButtonBehaviourUI* button = nullptr;
    };
    /// Scene data, set before the widget wakes.
    void SetReferences(References value) { refs = std::move(value); }
    const References& Parts() const { return refs; }

    Engine::Event<>& OnPlayGoalSound() override { return playGoalSound; }
    Engine::Event<>& OnClick() override { return click; }
    Engine::Transform* ParticlesPivot() const override;
    void AnimatedBounceFillbar(float duration) override;
    Engine::Routine AnimatedFillStars(int numberOfStars) override;
    // The callback may be empty. With no active bar it runs before this call returns, so the
    // caller must be ready for it at once.
    void AnimatedUpdateFillbar(float ratio, std::function<void()> callback = nullptr) override;
    void AnimatedBounceIcon() override;
    void FillStars(int numberOfStars) override;
    void SetRestaurantNameTerm(const std::string& term) override;
    void UpdateFillbar(float ratio) override;
    void SetRestaurantIcon(const std::string& sprite) override;
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void HandleClick() { click.Invoke(); }
    void HandleGoalSound() { playGoalSound.Invoke(); }

    References refs;
    Engine::Event<> playGoalSound;
    Engine::Event<> click;
};
