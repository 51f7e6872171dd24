#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the StageTimesUpPopup.
class StageTimesUpPopup final : public Engine::Behaviour {};
