#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
}

/// One piece of a saga map cloud: its animation's first clip is the idle loop, its second the reveal.
class CloudAnimation : public Engine::Behaviour {
public:
    static constexpr int IDLE_INDEX = 0;
    static constexpr int REVEAL_INDEX = 1;

    /// Template data: the clips in order, idle first; set before the piece wakes.
    void SetAnimations(std::vector<std::string> value) { animations = std::move(value); }
    const std::vector<std::string>& Animations() const { return animations; }

    void PlayIdleAnimation();
    void PlayRevealAnimation();
    /// Plays the reveal and ends when it has finished.
    Engine::Routine PlayAndWaitRevealAnimation();

protected:
    /// Takes the first animation component on the piece or below it.
    void Awake() override;

private:
    void PlayClip(int index);

    std::vector<std::string> animations;
    Engine::Weak<Engine::Animation> animationComponent;
};
