#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
}

/// The shop's bar at the bottom of the saga map, sliding in and out around the map's sequences.
class SagaBottomBarUIView : public Engine::Behaviour {
public:
    static constexpr const char* SLIDE_IN = "SlideInAnimation";
    static constexpr const char* SLIDE_OUT = "SlideOutAnimation";

    /// Plays the clip of the name.
    void Play(const char* clip);
    void SetActive(bool active);

protected:
    void Awake() override;

private:
    Engine::Weak<Engine::Animation> slideAnimation;
};
