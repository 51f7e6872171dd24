#pragma once

#include "foundation/core/IDisposable.h"

/// The IComboScreenUIController.
class IComboScreenUIController : public IDisposable {};
