/*
 * Runs an effect as a clock: Play rewinds it, Update adds game time until the duration is reached,
 * then wraps or ends the cycle. SetPlaying switches the updates along with the state.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void ParticleSystem::Play(bool withChildren) {
    SetPlaying(true);
    time = 0;
    if (!withChildren)
        return;
    for (ParticleSystem* part : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (part != this)
            part->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    SetPlaying(false);
    if (!withChildren)
        return;
    for (ParticleSystem* part : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (part != this)
            part->Stop(false);
}

void ParticleSystem::Update() {
    if (!playing)
        return;
    time += Engine::Time::deltaTime();
    if (time < duration)
        return;
    // The remainder carries over: with duration 1, a time of 1.25 becomes 0.25. A zero duration
    // ends even a looping effect, as fmod by zero gives NaN.
    if (loop && duration > 0)
        time = std::fmod(time, duration);
    else {
        // Cleared before the event, so a handler that calls Play leaves the effect running.
        SetPlaying(false);
        stopped.Invoke();
    }
}

}  // namespace Engine
