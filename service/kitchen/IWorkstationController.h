#pragma once

#include "foundation/core/IDisposable.h"

/// Shows one stove model on its stove object.
class IWorkstationController : public IDisposable {};
