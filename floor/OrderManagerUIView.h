#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the OrderManagerUIView.
class OrderManagerUIView final : public Engine::Behaviour {};
