#pragma once

#include "foundation/core/IDisposable.h"

/// The conductor of the stage screens for the whole session: the pre-stage popup and the screens that
/// follow a stage (objective banner, times-up and result popups, the result popup's ad offers).
class IStageManagerUIController : public IDisposable {};
