#pragma once

#include "engine/scene/Behaviour.h"

/// The stage-completed popup.
class StageCompletedPopup final : public Engine::Behaviour {};
