#pragma once

#include "engine/scene/Behaviour.h"

/// Marks the rate-us popup's object in the HUD's popup container; the HUD hands it to its controller.
class RateUsPopup final : public Engine::Behaviour {};
