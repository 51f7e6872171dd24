#pragma once

#include "engine/core/Event.h"

/// The device's permission to show notifications.
class INotificationPermissionRequestModel {
public:
    virtual ~INotificationPermissionRequestModel() = default;
    /// Asks for the permission; the answer comes through OnResult.
    virtual void AskForPermission() = 0;
    virtual Engine::Event<bool>& OnResult() = 0;
};
