#pragma once

#include "foundation/core/IDisposable.h"

/// The IStageProgressUIController.
class IStageProgressUIController : public IDisposable {};
