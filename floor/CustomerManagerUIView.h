#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the CustomerManagerUIView.
class CustomerManagerUIView final : public Engine::Behaviour {};
