#pragma once

#include "engine/scene/Behaviour.h"

/// Greys out the renderer on its object: its own material gets a saturation of 0.
class MaterialDesaturation : public Engine::Behaviour {
protected:
    void Awake() override;
};
