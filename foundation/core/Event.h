/*
 * Makes the engine's event types usable under the project's own namespace.
 */
#pragma once

#include "engine/core/Event.h"

namespace Quorvane {
template <class... Args>
using Event = Engine::Event<Args...>;
using Engine::EventToken;
}  // namespace Quorvane
