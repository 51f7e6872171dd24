#pragma once

#include <chrono>
#include <optional>
#include <utility>

#include "online/notifications/LocalNotificationDatabaseEntry.h"
#include "online/notifications/LocalNotificationInfo.h"

/// A source of one reminder the device may show.
class ILocalNotifiable {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    virtual ~ILocalNotifiable() = default;
    /// Whether the source has a reminder to give now.
    virtual bool CanNotify() const = 0;
    /// The delay to hand to the platform for a wanted delay, bounded by the entry's kind.
    virtual TimeSpan GetNotificationTime(TimeSpan notificationTime, bool persistent) const = 0;
    /// The wanted reminder and its texts; no texts when there is nothing to give.
    virtual std::pair<LocalNotificationInfo, std::optional<LocalNotificationDatabaseEntry>> GetNotification()
        const = 0;
};
