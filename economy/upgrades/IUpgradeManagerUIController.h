#pragma once

/// Drives the upgrade menu's screen.
class IUpgradeManagerUIController {
public:
    virtual ~IUpgradeManagerUIController() = default;
    virtual void Dispose() = 0;
};
