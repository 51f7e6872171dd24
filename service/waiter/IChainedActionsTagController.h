#pragma once

#include "foundation/core/IDisposable.h"

/// Shows one action's mark on its view until disposed, which gives the view back to its pool.
class IChainedActionsTagController : public IDisposable {};
