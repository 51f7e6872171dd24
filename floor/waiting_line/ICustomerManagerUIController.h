#pragma once

#include "foundation/core/IDisposable.h"

/// The screen presentation of the floor's customer groups: the hearts of the waiting groups.
class ICustomerManagerUIController : public IDisposable {};
