#pragma once

#include "engine/scene/Behaviour.h"

/// One numbered tag above a queued waiter action.
class ChainedActionsTagView final : public Engine::Behaviour {};
