#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the CustomerQueueView.
class CustomerQueueView final : public Engine::Behaviour {};
