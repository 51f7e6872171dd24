#pragma once

#include "foundation/core/IDisposable.h"

/// The IOrderManagerController.
class IOrderManagerController : public IDisposable {};
