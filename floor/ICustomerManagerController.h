#pragma once

#include "foundation/core/IDisposable.h"

/// The ICustomerManagerController.
class ICustomerManagerController : public IDisposable {};
