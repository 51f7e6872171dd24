#pragma once

#include "foundation/core/IDisposable.h"

/// Drives the upgrade menu's screen.
class IUpgradeManagerUIController : public IDisposable {
public:
    void Dispose() override = 0;
};
