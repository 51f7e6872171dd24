#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the ComboBurst.
class ComboBurst final : public Engine::Behaviour {};
