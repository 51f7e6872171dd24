#pragma once

#include "engine/scene/Behaviour.h"

/// Binds its canvas to the session's active camera, just beyond its near clip plane.
class ScreenSpaceUI : public Engine::Behaviour {
protected:
    void Awake() override;
};
