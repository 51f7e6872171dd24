/*
 * Builds the text form of an entry, without its Persistent flag.
 */
#include "online/notifications/LocalNotificationDatabaseEntry.h"

#include <sstream>

std::string LocalNotificationDatabaseEntry::ToString() const {
    std::ostringstream text;
    // The leading :: is needed because the member ToString hides the free one.
    text << "Type: " << ::ToString(NotificationType) << ", Title: " << Title << ", Body: " << Body
         << ", ScheduleTime: " << ScheduleTime;
    return text.str();
}
