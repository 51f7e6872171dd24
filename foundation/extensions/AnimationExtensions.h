#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"

/// Clip-list animations reset to their first frame or played as frame-stepped routines.
class AnimationExtensions {
public:
    /// Rewinds, plays, samples once and stops, so the object shows the first frame and nothing plays.
    static void ResetToFirstFrame(Engine::Animation& animation);
    /// The same for the named clip.
    static void ResetToFirstFrame(Engine::Animation& animation, const std::string& clip);
    /// Plays the default clip and ends in the step where the animation is no longer playing, waiting
    /// one frame at a time; an animation that does not start ends it at once.
    static Engine::Routine PlayAndWait(Engine::Animation* animation);
    /// The same for the named clip.
    static Engine::Routine PlayAndWait(Engine::Animation* animation, std::string clip);
};
