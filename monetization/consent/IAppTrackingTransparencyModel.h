#pragma once

#include "engine/core/Event.h"

/// Tracking consent as its consumers see it.
class IAppTrackingTransparencyModel {
public:
    virtual ~IAppTrackingTransparencyModel() = default;
    /// Raised with the first answer while consent was undefined.
    virtual Engine::Event<bool>& OnPermissionStatusChanged() = 0;
    virtual bool IsConsentDefined() const = 0;
    virtual bool HasPermission() const = 0;
    virtual void Initialize() = 0;
};
