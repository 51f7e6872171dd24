#pragma once

#include "engine/scene/Behaviour.h"

/// An item-earned popup view.
class EarnedItemView final : public Engine::Behaviour {};
