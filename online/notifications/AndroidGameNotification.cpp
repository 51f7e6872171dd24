/*
 * Fills a new notification with the default icon names, or wraps a delivered tray entry as one
 * already scheduled.
 */
#include "online/notifications/AndroidGameNotification.h"

AndroidGameNotification::AndroidGameNotification() {
    record.SmallIcon = SMALL_ICON;
    record.LargeIcon = LARGE_ICON;
}

AndroidGameNotification::AndroidGameNotification(const Platform::Notifications::TrayEntry& delivered)
    : record(delivered.Record), id(delivered.Id), channelId(delivered.Channel), scheduled(true) {}
