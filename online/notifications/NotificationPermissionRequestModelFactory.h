#pragma once

#include <memory>

#include "online/notifications/INotificationPermissionRequestModel.h"

class ICoroutineRunner;

/// Makes the platform's notification permission request.
struct NotificationPermissionRequestModelFactory {
    /// The Android request (the runner is not needed by it).
    static std::unique_ptr<INotificationPermissionRequestModel> Create(ICoroutineRunner* runner);
};
