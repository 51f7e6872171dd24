#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the WaiterView.
class WaiterView final : public Engine::Behaviour {};
