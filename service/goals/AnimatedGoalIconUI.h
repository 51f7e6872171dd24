#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "service/goals/GoalIconUI.h"

namespace Engine {
class Animation;
}

/// A goal star that fills with an animation; the animation raises the star-earned moment, on which the
/// saga map's views play the star sound.
class AnimatedGoalIconUI final : public GoalIconUI {
public:
    /// The fill clip's event at the star-earned moment.
    static constexpr const char* STAR_EARNED_EVENT = "PlayStarEarnedSound";

    /// Takes the fill animation, whose default clip fills the star.
    void SetFillAnimation(Engine::Animation* animation);

    /// Raised at the fill clip's star-earned moment.
    Engine::Event<>& OnPlayGoalSound() { return playGoalSound; }

    /// Fills the star and plays the fill clip.
    void AnimatedFill();
    /// Fills the star and plays the fill clip; a frame-stepped routine that ends in the step where the
    /// clip no longer plays.
    Engine::Routine AnimateAndWaitFill();
    /// Raises OnPlayGoalSound; only the fill clip calls it.
    void PlayStarEarnedSound();

protected:
    void OnDestroy() override;

private:
    void HandleAnimationEvent(const std::string& function);

    Engine::Weak<Engine::Animation> fillAnimation;
    Engine::Event<> playGoalSound;
};
