#include "engine/animation/PlayableDirector.h"

#include "engine/core/Time.h"

namespace Engine {

void PlayableDirector::Play() {
    if (!started || time >= duration)
        time = 0;
    started = true;
    state = PlayState::Playing;
}

void PlayableDirector::Stop() {
    time = 0;
    started = false;
    state = PlayState::Paused;
}

void PlayableDirector::Update() {
    if (state != PlayState::Playing)
        return;
    // Like a timeline that holds its last frame, it stays playing at its end.
    time += Time::deltaTime();
    if (time > duration)
        time = duration;
}

}  // namespace Engine
