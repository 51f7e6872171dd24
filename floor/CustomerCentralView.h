#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the CustomerCentralView.
class CustomerCentralView final : public Engine::Behaviour {};
