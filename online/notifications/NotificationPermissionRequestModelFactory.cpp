/*
 * Gives the caller sole ownership of a new Android permission request; the runner may be null.
 */
#include "online/notifications/NotificationPermissionRequestModelFactory.h"

#include "online/notifications/AndroidNotificationPermissionRequestModel.h"

std::unique_ptr<INotificationPermissionRequestModel> NotificationPermissionRequestModelFactory::Create(
    ICoroutineRunner*) {
    return std::make_unique<AndroidNotificationPermissionRequestModel>();
}
