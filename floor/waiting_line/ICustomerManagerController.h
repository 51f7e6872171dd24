#pragma once

#include "foundation/core/IDisposable.h"

/// The world presentation of the floor's customer groups.
class ICustomerManagerController : public IDisposable {};
