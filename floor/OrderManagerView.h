#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the OrderManagerView.
class OrderManagerView final : public Engine::Behaviour {};
