#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Engine {
class Transform;
}

/// The next restaurant's progress widget on the saga map's screen: name, icon, level stars and bar.
class IRestaurantManagerUIView {
public:
    virtual ~IRestaurantManagerUIView() = default;
    /// Raised when a level star's fill reaches its star-earned moment.
    virtual Engine::Event<>& OnPlayGoalSound() = 0;
    /// Raised on the widget's delayed click.
    virtual Engine::Event<>& OnClick() = 0;
    /// Where the flying stars land.
    virtual Engine::Transform* ParticlesPivot() const = 0;
    virtual void AnimatedBounceFillbar(float duration) = 0;
    /// Fills, with their animation, the first `numberOfStars` stars still empty; ends with the last.
    virtual Engine::Routine AnimatedFillStars(int numberOfStars) = 0;
    /// Animates the bar to the ratio; the callback runs on arrival, at once when the bar cannot animate.
    virtual void AnimatedUpdateFillbar(float ratio, std::function<void()> callback = nullptr) = 0;
    virtual void AnimatedBounceIcon() = 0;
    /// Clears every star and fills the first `numberOfStars`.
    virtual void FillStars(int numberOfStars) = 0;
    virtual void SetRestaurantNameTerm(const std::string& term) = 0;
    virtual void UpdateFillbar(float ratio) = 0;
    virtual void SetRestaurantIcon(const std::string& sprite) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
