#pragma once

#include "engine/scene/Behaviour.h"

/// The restaurant-unlock popup.
class UnlockableRestaurantUIView final : public Engine::Behaviour {};
