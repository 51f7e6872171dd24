#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the CustomerManagerView.
class CustomerManagerView final : public Engine::Behaviour {};
