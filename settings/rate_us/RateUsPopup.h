#pragma once

#include "engine/scene/Behaviour.h"

/// The rate-us popup.
class RateUsPopup final : public Engine::Behaviour {};
