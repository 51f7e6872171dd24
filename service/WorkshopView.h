#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the WorkshopView.
class WorkshopView final : public Engine::Behaviour {};
