/*
 * Renders a reminder as a single string, with its title and body inserted as they are.
 */
#include "online/notifications/Notification.h"

#include "online/notifications/LocalNotificationInfo.h"

std::string Notification::ToString() const {
    return "Type: " + ::ToString(NotificationType) +
           " TimeToNotify: " + LocalNotificationInfo::FormatTime(TimeToNotify) + " Title: " + Title +
           " Body: " + Message;
}
