/*
 * Makes a new Android notification platform over the device's tray at each call; the caller owns
 * it.
 */
#include "online/notifications/GameNotificationPlatformFactory.h"

#include "online/notifications/AndroidGameNotificationsPlatform.h"

std::unique_ptr<IGameNotificationsPlatform> GameNotificationPlatformFactory::Create() {
    return std::make_unique<AndroidGameNotificationsPlatform>(
        Platform::Notifications::NotificationTraySim::Device());
}
