#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the CustomerCentralUIView.
class CustomerCentralUIView final : public Engine::Behaviour {};
