#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the StageObjectiveUIView.
class StageObjectiveUIView final : public Engine::Behaviour {};
