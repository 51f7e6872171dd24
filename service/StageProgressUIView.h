#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the StageProgressUIView.
class StageProgressUIView final : public Engine::Behaviour {};
