#pragma once

#include "foundation/core/IDisposable.h"

/// The IPlayerHelperManagerController.
class IPlayerHelperManagerController : public IDisposable {};
