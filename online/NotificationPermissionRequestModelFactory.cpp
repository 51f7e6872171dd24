/*
 * Hands callers the Android permission request model; the coroutine runner they pass is not used.
 */
#include "online/NotificationPermissionRequestModelFactory.h"

#include "online/AndroidNotificationPermissionRequestModel.h"

std::unique_ptr<INotificationPermissionRequestModel> NotificationPermissionRequestModelFactory::Create(
    ICoroutineRunner*) {
    return std::make_unique<AndroidNotificationPermissionRequestModel>();
}
