#pragma once

#include "foundation/core/IDisposable.h"

/// Shows the map's idle hints through its view while it lives.
class IPlayerHelperManagerController : public IDisposable {};
