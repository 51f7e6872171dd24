#pragma once

#include "persistence/remote_config/records/AppTrackingTransparencySettings.h"

namespace Quorvane::ATT {

/// Tuning of the tracking-consent prompt.
class IAppTrackingTransparencySettings {
public:
    virtual ~IAppTrackingTransparencySettings() = default;
    /// Whether the game shows its pre-prompt before the platform request.
    virtual bool ShowPopup() const = 0;
    /// When the request is made.
    virtual AppTrackingTransparencyTime Time() const = 0;
};

}  // namespace Quorvane::ATT
