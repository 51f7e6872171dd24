#pragma once

#include "engine/scene/Behaviour.h"

/// The random-reward offer popup.
class RandomRewardView final : public Engine::Behaviour {};
