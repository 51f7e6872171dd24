#pragma once

#include "engine/scene/Behaviour.h"

/// Binds its canvas to the session's active camera and turns to face it each time it is enabled.
class WorldSpaceUI : public Engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
};
