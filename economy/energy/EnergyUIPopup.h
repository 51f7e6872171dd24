#pragma once

#include "engine/scene/Behaviour.h"

/// Marks the out-of-energy popup's object in the HUD's popup container, where the HUD finds it.
class EnergyUIPopup final : public Engine::Behaviour {};
