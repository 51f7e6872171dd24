#pragma once

/// The upgrade menu's screen.
class IUpgradeManagerUIView {
public:
    virtual ~IUpgradeManagerUIView() = default;
};
