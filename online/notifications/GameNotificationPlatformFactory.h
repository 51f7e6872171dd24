#pragma once

#include <memory>

#include "online/notifications/IGameNotificationsPlatform.h"

/// Makes the device's notification platform.
struct GameNotificationPlatformFactory {
    /// The Android platform over the device's tray (the only platform).
    static std::unique_ptr<IGameNotificationsPlatform> Create();
};
