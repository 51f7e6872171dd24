#pragma once

#include "foundation/core/IDisposable.h"

/// The IComboScoreUIController.
class IComboScoreUIController : public IDisposable {};
