#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the ComboParticle.
class ComboParticle final : public Engine::Behaviour {};
