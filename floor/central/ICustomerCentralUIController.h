#pragma once

#include "foundation/core/IDisposable.h"

/// The ICustomerCentralUIController.
class ICustomerCentralUIController : public IDisposable {};
