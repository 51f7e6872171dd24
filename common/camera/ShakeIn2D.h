#pragma once

#include "common/camera/CustomShake.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

/// Shakes its object within its parent's plane (local x and y), driven by game time: the shake stands
/// still while the time scale is 0 and ends with the object back at its rest position (the parent's
/// origin). Put it on an object between a camera rig and its camera.
class ShakeIn2D : public Engine::Behaviour {
public:
    /// Plays the effect once from full strength, replacing a shake still running.
    void FireOnce(const CustomShake& shake);
    /// Whether a shake is running.
    bool Shaking() const { return routine && routine->Alive(); }

private:
    Engine::Routine ShakeRoutine(float duration);

    float speed = 0;
    float maxMagnitude = 0;
    float noiseMagnitude = 0;
    float time = 0;
    Engine::Vector2 direction;
    Engine::Coroutine routine;
    float fadeOut = 0;
};
