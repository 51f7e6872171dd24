#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"

/// Animator states played as frame-stepped routines.
class AnimatorExtensions {
public:
    /// Enables the animator, plays the state and waits a frame, then the length of the clip on
    /// layer 0, then one more frame.
    static Engine::Routine PlayAndWait(Engine::Animator* animator, std::string stateName);
    /// The same, playing the state on `layer` from `normalizedTime`; the wait still uses layer 0.
    static Engine::Routine PlayAndWait(Engine::Animator* animator, std::string stateName, int layer,
                                       float normalizedTime);
    /// Runs the matching PlayAndWait to its end, then disables the animator.
    static Engine::Routine PlayAndDisable(Engine::Animator* animator, std::string stateName);
    static Engine::Routine PlayAndDisable(Engine::Animator* animator, std::string stateName, int layer,
                                          float normalizedTime);
    /// Seconds of the clip the layer plays; logs "Animator is not playing! " with the object's name
    /// and gives 0 when it plays none.
    static float GetClipDuration(const Engine::Animator& animator, int layerIndex);
};
