#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

/// Plays a clip of the clip-list animation on its object in real time, sampling it by hand every
/// frame, so it runs while the game is paused.
class AnimateWhenPaused : public Engine::Behaviour {
public:
    /// Plays the intro clip from its start, when there is one.
    void PlayAnimation();

    /// Template data: the clip, whether enabling plays it (true unless set) and whether it loops.
    void SetIntroAnimation(Engine::AnimationClip clip) { introAnimation = std::move(clip); }
    void SetPlayOnEnabled(bool value) { playOnEnabled = value; }
    void SetLoopAnimation(bool value) { loopAnimation = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Sample(float time);

    std::optional<Engine::AnimationClip> introAnimation;
    bool playOnEnabled = true;
    bool loopAnimation = false;
    float currentTime = 0;
    float previousTime = 0;
    float deltaTime = 0;
    Engine::Weak<Engine::Animation> animationObject;
    float animationTime = 0;
    bool isAnimating = false;
};
