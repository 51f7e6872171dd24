#pragma once

#include "foundation/core/IDisposable.h"

/// Gives each cook a stove object and keeps it in step with the cook's stove.
class IWorkerManagerController : public IDisposable {};
