#pragma once

#include "foundation/core/IDisposable.h"

/// Drives one table's screen element from its table model.
class ITableUIController : public IDisposable {};
