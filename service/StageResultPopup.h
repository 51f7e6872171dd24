#pragma once

#include "engine/scene/Behaviour.h"

/// The scene component of the StageResultPopup.
class StageResultPopup final : public Engine::Behaviour {};
