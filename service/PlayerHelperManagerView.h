#pragma once

#include "engine/scene/Behaviour.h"
#include "service/IPlayerHelperManagerView.h"

/// The scene component that shows the idle hints.
class PlayerHelperManagerView final : public Engine::Behaviour, public IPlayerHelperManagerView {};
