#pragma once

#include "engine/scene/Behaviour.h"

/// The out-of-energy popup.
class EnergyUIPopup final : public Engine::Behaviour {};
