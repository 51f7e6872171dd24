#pragma once

#include "foundation/core/IDisposable.h"

/// The ICustomerManagerUIController.
class ICustomerManagerUIController : public IDisposable {};
