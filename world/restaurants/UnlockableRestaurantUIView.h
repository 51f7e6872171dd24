#pragma once

#include "engine/scene/Behaviour.h"

/// Marks the restaurant-unlock popup's object in the HUD's popup container, where the HUD finds it.
class UnlockableRestaurantUIView final : public Engine::Behaviour {};
