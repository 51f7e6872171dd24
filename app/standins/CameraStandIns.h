#pragma once

// The camera manager has landed; the map and context code still name it through the stand-ins'
// namespace until they switch to the global names.

#include "app/camera/ICameraManager.h"

namespace StandIns {
using ::ICamera;
using ::ICameraManager;
}  // namespace StandIns
