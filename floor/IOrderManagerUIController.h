#pragma once

#include "foundation/core/IDisposable.h"

/// The IOrderManagerUIController.
class IOrderManagerUIController : public IDisposable {};
